#pragma once
// TSaveIniForm: the root of every dialog of the program. It settles where a
// dialog goes (by its tag: 2013, 2014, 1951, any other), how its frame
// behaves, and which help file is in force while it is open: the help file of
// the moment it was created is put back when it is destroyed.
//
// A dialog is made with CreateAt<T>(owner, left, top): T's constructor builds
// the controls at their designed sizes (and may set the tag and the designed
// frame); then the creation steps run with T's hooks, then ConstructHook, then
// the placement. The FormPtr it returns destroys the dialog (running its
// DestroyHook) when it goes out of scope; each dialog is made for one use.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <utility>

#include "ui_common/form_placement.h"

namespace ui_common {

template <class T>
class FormPtr;

class TSaveIniForm : public QDialog {
    Q_OBJECT
public:
    explicit TSaveIniForm(QWidget* owner = nullptr);
    ~TSaveIniForm() override;

    template <class T, class... Args>
    static FormPtr<T> CreateAt(QWidget* owner, int left, int top, Args&&... args);

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // The frame as the dialog was designed; the tag's rules start from it.
    const FormFrame& designedFrame() const { return m_designedFrame; }
    void setDesignedFrame(const FormFrame& frame) { m_designedFrame = frame; }
    // The frame the placement gave the dialog.
    const FormFrame& frame() const { return m_frame; }

    const QString& SavedHelpFile() const { return m_savedHelpFile; }
    const QString& IniName() const { return m_iniName; }
    const QString& FormKey() const { return m_formKey; }
    const QString& CachedCaption() const { return m_cachedCaption; }

    // DestroyHook and the return of the saved help file; runs once, from
    // FormPtr before the dialog is deleted (or from the destructor).
    void FormDestroy();

protected:
    // The creation steps; a class that extends them runs its base's first.
    virtual void FormCreate();
    virtual void CreateHook() {}
    virtual void DestroyHook() {}
    // Puts the texts on the window; the base empties the caption.
    virtual void SetCaptions();
    virtual void ResizeHook() {}
    virtual void EarlyCreateHook() {}
    virtual void ConstructHook() {}
    virtual void LateCreateHook() {}
    // On every resize after creation: ResizeHook.
    virtual void FormResize();

    bool created() const { return m_created; }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(int left, int top);
    void applyFrame(const FormFrame& frame);

    int m_tag = 0;
    FormFrame m_designedFrame;
    FormFrame m_frame;
    QString m_savedHelpFile;
    QString m_iniName;
    QString m_formKey;
    QString m_cachedCaption;
    QPointer<QWidget> m_owner;
    bool m_created = false;
    bool m_destroyed = false;
};

// Owns one dialog; the dialog may also die with its owner window first, which
// this notices.
template <class T>
class FormPtr {
public:
    FormPtr() = default;
    explicit FormPtr(T* form) : m_form(form) {}
    FormPtr(FormPtr&& other) noexcept : m_form(other.release()) {}
    template <class U>
    FormPtr(FormPtr<U>&& other) noexcept : m_form(other.release()) {}
    FormPtr& operator=(FormPtr&& other) noexcept {
        if (this != &other) {
            reset();
            m_form = other.release();
        }
        return *this;
    }
    ~FormPtr() { reset(); }

    void reset() {
        if (T* form = m_form.data()) {
            form->FormDestroy();
            delete form;
        }
        m_form = nullptr;
    }
    T* release() {
        T* form = m_form.data();
        m_form = nullptr;
        return form;
    }
    T* get() const { return m_form.data(); }
    T* operator->() const { return m_form.data(); }
    T& operator*() const { return *m_form; }
    explicit operator bool() const { return !m_form.isNull(); }

private:
    QPointer<T> m_form;
};

template <class T, class... Args>
FormPtr<T> TSaveIniForm::CreateAt(QWidget* owner, int left, int top, Args&&... args) {
    FormPtr<T> form(new T(owner, std::forward<Args>(args)...));
    TSaveIniForm* base = form.get();
    base->m_owner = owner;
    base->FormCreate();
    base->m_created = true;
    base->ConstructHook();
    base->place(left, top);
    return form;
}

}  // namespace ui_common
