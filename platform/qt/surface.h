#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "platform/form.h"
#include "platform/qt/dispatcher.h"
#include "platform/qt/pictures.h"

namespace brenvik::qt {

// Shows a picture box, or a form's client area, with all its controls.
class Surface : public QWidget {
public:
    Surface(const Form& form, PictureBox& box, Dispatcher dispatch, QWidget* parent);

    // Takes over what has changed in the controls, repainting no more than that.
    void Sync();

    // Null for a control that is not in this box or has no widget of its own.
    QWidget* WidgetOf(const Control& control) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* /*event*/) override {}
    bool focusNextPrevChild(bool next) override;

private:
    template <typename Painted>
    void Add(Painted* control);
    void Add(CommandButton* button);
    void Add(ToolButton* button);
    void Add(TextBox* box);
    void Add(PictureBox* box);
    void Adopt(const Control& control, const Box& place, QWidget* widget);

    void SyncBackground();
    void UpdateAround(const QRect& bounds);
    void PaintControl(QPainter& painter, const Control& control);
    QPoint Origin() const;
    template <typename Kind>
    const Kind* ShownAt(QPoint position) const;
    bool IsOwnSurface(QPoint position) const;

    const Form& form_;
    PictureBox& box_;
    Dispatcher dispatch_;
    PictureCache pictures_;

    std::vector<Handler> syncSteps_;
    std::map<Control, QWidget*> widgets_;
    std::optional<Colour> shownBackColor_;
    PictureName shownPicture_;
    std::size_t shownStrokes_ = 0;
    bool pressedOnOwnSurface_ = false;
};

}  // namespace brenvik::qt
