#pragma once
#include <QMainWindow>

class QMdiArea;

// The MDI main window (its fixed parts: janela_principal.ui); the start-up
// and the main menu fill it.
class JanelaPrincipal : public QMainWindow {
  Q_OBJECT
public:
  explicit JanelaPrincipal(QWidget* parent = nullptr);
  ~JanelaPrincipal() override;
  QMdiArea* Area() const { return area_; }

private:
  QMdiArea* area_;
};
