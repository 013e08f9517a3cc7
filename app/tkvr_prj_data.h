#pragma once
// TkvrPrjData: the nine naming texts of the project ("Εργο Ονομασίες"): three
// project lines, three technical office lines, three address lines. The office and
// address lines can be fetched from ("από αρχείο") and stored in ("σε αρχείο") the
// settings file; the first ones ever typed are stored there when the dialog closes.
#include <QString>
#include <array>
#include <string>

#include "ui_common/form_close_help.h"

class QLabel;
class QLineEdit;

namespace common {
class IniStore;
}

namespace app {

class TkvrPrjData : public ui_common::TFormCloseHelp {
    Q_OBJECT
public:
    // ini must outlive the dialog.
    TkvrPrjData(QWidget* owner, const common::IniStore& ini);

    // Edit1..Edit3, Edit11..Edit13, Edit21..Edit23, in this order.
    QLineEdit* Edit(int index) const { return m_edits[index]; }
    QLabel* Label1() const { return m_labels[0]; }
    QLabel* Label2() const { return m_labels[1]; }
    QLabel* Label3() const { return m_labels[2]; }
    QPushButton* FromFileBtn() const { return m_fromFileBtn; }
    QPushButton* ToFileBtn() const { return m_toFileBtn; }

    // The settings file the two buttons use; set before the dialog is shown.
    const QString& SettingsFile() const { return m_settingsFile; }
    void setSettingsFile(const QString& file) { m_settingsFile = file; }

    // The nine texts (cp1253) into the edits, and back.
    void SetTexts(const std::array<std::string, 9>& texts);
    std::array<std::string, 9> GetTexts() const;

    void FromFileBtnClick();
    void ToFileBtnClick();

protected:
    void CreateHook() override;
    void DestroyHook() override;
    void SetCaptions() override;

private:
    std::string settingsFile() const;
    std::array<std::string, 6> officeTexts() const;

    const common::IniStore& m_ini;
    QString m_settingsFile;
    std::array<QLineEdit*, 9> m_edits{};
    std::array<QLabel*, 3> m_labels{};
    QPushButton* m_fromFileBtn = nullptr;
    QPushButton* m_toFileBtn = nullptr;
    // The office and address lines the dialog was opened with (an opened
    // project's): never the user's defaults unless typed anew.
    std::array<std::string, 6> m_givenOffice{};
};

}  // namespace app
