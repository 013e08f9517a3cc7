#pragma once
// One tab page of the building editor: the building's commands and options in the
// left column, its use rows in the middle and its study rows on the right. The page
// shows what it is given and says what the user did; the window layers decide when
// rows are built and what an edit means.
#include <QString>
#include <QWidget>
#include <vector>

#include "app/building_editor.h"
#include "app/layout_metrics.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace app {

class BuildingPage : public QWidget {
    Q_OBJECT

public:
    // Sizes the page takes from the main window, in pixels.
    struct Metrics {
        LayoutMetrics layout;
        int firstButtonTop = 0;  // top of the "ΧΡΗΣΕΙΣ" button
        int spinWidth = 0;       // width of a spin edit (that of SpinKtiriaN)
        int spinHeight = 0;      // its height
        int labelHeight = 0;     // height of a one-line label (that of Label1)
    };

    // The page of building `page` (0-based); its right column rightColumnWidth wide.
    BuildingPage(int page, const Metrics& metrics, int rightColumnWidth);

    // "ΚΤΙΡΙΟ n", the caption of page n - 1.
    static QString captionOf(int page);

    // The options as the controls show them (kind and stage 0 when none is
    // selected, applications 1 when not above 0).
    fees::BuildingOptions options() const;
    // Shows the options without reporting them as edits.
    void showOptions(const fees::BuildingOptions& options);

    // Builds the rows anew; the earlier rows go away.
    void setUseRows(const std::vector<UseRow>& rows);
    void setStudyRows(const std::vector<StudyRow>& rows);
    // Puts the rows in their places for the room their column has (pixels).
    void placeUseRows(int room);
    void placeStudyRows(int room);

    void setRightColumnWidth(int width);
    void setReportButtonsEnabled(bool compute, bool teyxos);

    QScrollArea* useBox() const { return m_useBox; }
    QScrollArea* studyBox() const { return m_studyBox; }

signals:
    void usesClicked();
    void studiesClicked();
    void kindChanged();
    void stageChanged();
    // The multiple-application spin edit or one of the check boxes.
    void optionsEdited();
    void computeClicked();
    void teyxosClicked();
    void areaEdited(int use, const QString& text);
    void useStudiesClicked(int use);
    void categoryChanged(int study, int category);

private:
    // The controls of one use row.
    struct UseRowView {
        int use = 0;
        QLabel* name = nullptr;
        QLineEdit* area = nullptr;
        QLabel* equals = nullptr;  // "E=", left of the area
        QLabel* unit = nullptr;    // "m²", right of the area
        QPushButton* studies = nullptr;
        std::vector<QWidget*> widgets() const;
    };
    // The controls of one study row.
    struct StudyRowView {
        int study = 0;
        QString fullName;  // the name may show shortened
        QLabel* name = nullptr;
        QLabel* kat = nullptr;  // "κατ."
        QSpinBox* category = nullptr;
        std::vector<QWidget*> widgets() const;
    };

    // The commands and options; x is the suffix of their texts.
    void buildLeftColumn(QWidget* content, const QString& x);
    // The keyboard goes through the left column, the use rows and the study rows in turn.
    void orderTabs();
    // Removes row controls; they go at the next turn of the event loop, since one of
    // them may be the button whose click is being handled.
    static void discard(const std::vector<QWidget*>& widgets);

    Metrics m_metrics;
    int m_page = 0;
    QWidget* m_rightPanel = nullptr;
    QScrollArea* m_leftBox = nullptr;
    QScrollArea* m_useBox = nullptr;
    QScrollArea* m_studyBox = nullptr;
    QWidget* m_useContent = nullptr;
    QWidget* m_studyContent = nullptr;
    QPushButton* m_usesButton = nullptr;
    QPushButton* m_studiesButton = nullptr;
    QPushButton* m_computeButton = nullptr;
    QPushButton* m_teyxosButton = nullptr;
    QComboBox* m_kindCombo = nullptr;
    QComboBox* m_stageCombo = nullptr;
    QSpinBox* m_multipleSpin = nullptr;
    QCheckBox* m_antiseismicBox = nullptr;
    QCheckBox* m_storeyBox = nullptr;
    QCheckBox* m_safetyPlanBox = nullptr;
    QCheckBox* m_tenderBox = nullptr;
    std::vector<UseRowView> m_useRows;
    std::vector<StudyRowView> m_studyRows;
};

}  // namespace app
