#include "ui_common/file_dialog_columns.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace ui_common {
namespace {

const QLocale& Greek() {
    static const QLocale locale(QLocale::Greek, QLocale::Greece);
    return locale;
}

// The columns of QFileSystemModel.
enum Column { kName = 0, kSize = 1, kType = 2, kModified = 3 };

class GreekFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == kName) return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const bool folder = files->isDir(source);
        switch (index.column()) {
            case kSize:
                return folder ? QString() : FileSizeText(files->size(source));
            case kType:
                // Folders and drives are named by the translation already.
                if (folder) return QIdentityProxyModel::data(index, role);
                return FileTypeText(files->fileInfo(source).suffix());
            case kModified:
                return Greek().toString(files->lastModified(source), QLocale::ShortFormat);
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }
};

// Sets the columns of every file dialog as it is first shown.
class FileDialogWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched)) SetGreekFileColumns(*dialog);
        return false;
    }
};

}  // namespace

QString FileSizeText(qint64 bytes) {
    // As the file managers of both systems count: 1 KB is 1 024 bytes.
    return Greek().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString FileTypeText(const QString& suffix) {
    return suffix.isEmpty() ? QStringLiteral("Αρχείο") : QStringLiteral("Αρχείο ") + suffix;
}

void SetGreekFileColumns(QFileDialog& dialog) {
    // A native dialog has no views of Qt's; the system writes its columns.
    if (!dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) return;
    if (dynamic_cast<GreekFileColumns*>(dialog.proxyModel())) return;
    dialog.setProxyModel(new GreekFileColumns(&dialog));
    // The view the proxy gave the dialog: the name takes what the others leave, they
    // are as wide as what they hold.
    QHeaderView* header = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kName, QHeaderView::Stretch);
    for (int column : {kSize, kType, kModified}) header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

void SetGreekFileColumnsOfEveryDialog(QCoreApplication& application) {
    application.installEventFilter(new FileDialogWatcher(&application));
}

}  // namespace ui_common
