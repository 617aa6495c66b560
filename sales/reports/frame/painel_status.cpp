#include "sales/reports/frame/painel_status.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include "foundation/relogio.h"
#include "foundation/ui/dica.h"
#include "foundation/ui/form.h"

namespace {
constexpr int kIntervaloPainel = 300;
constexpr int kTamanhoDica = 200;

class PainelStatus : public QObject {
public:
  PainelStatus(TForm& form, QLabel* rod, QLabel* dat, QLabel* hor)
      : QObject(&form), form_(form), rod_(rod), dat_(dat), hor_(hor), timer_(new QTimer(&form)) {
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kIntervaloPainel);
    connect(timer_, &QTimer::timeout, this, [this] { Tique(); });
    timer_->start();
  }
  ~PainelStatus() override { Soltar(); }
  QTimer* Timer() const { return timer_; }

private:
  // An MDI child is active when its sub-window is the area's active one;
  // a window of its own when it is the application's active window.
  bool Ativo() const {
    if (!form_.isVisible()) return false;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form_.parentWidget())) {
      const QMdiArea* area = sub->mdiArea();
      return area && area->activeSubWindow() == sub && QApplication::activeWindow() == sub->window();
    }
    return QApplication::activeWindow() == &form_;
  }
  // The application's hint comes here only while this form is the active one.
  void Prender() {
    if (preso_) return;
    preso_ = true;
    dica_.clear();
    QPointer<QLabel> rod = rod_;
    anterior_ = DefinirTratadorDica([this, rod](const QString& dica) {
      dica_ = dica;
      if (rod) rod->setText(dica.left(kTamanhoDica));
    });
  }
  void Soltar() {
    if (!preso_) return;
    preso_ = false;
    DefinirTratadorDica(std::move(anterior_));
  }
  void ManterMaximizado() {
    QWidget* janela = qobject_cast<QMdiSubWindow*>(form_.parentWidget());
    if (!janela) janela = &form_;
    if (janela->isVisible() && !janela->isMaximized() && !janela->isMinimized()) janela->showMaximized();
  }
  void Tique() {
    ManterMaximizado();
    const QDateTime agora = Relogio::Agora();
    hor_->setText(agora.toString(QStringLiteral("hh:mm")));
    dat_->setText(agora.toString(QStringLiteral("dd-MM-yy")));
    if (Ativo())
      Prender();
    else
      Soltar();
    if (!preso_ || !dica_.isEmpty()) return;
    const QWidget* foco = form_.focusWidget();
    if (!foco) return rod_->setText(QString());
    // A hint split into tooltip and status tip shows its status tip.
    const QString longa = foco->statusTip().isEmpty() ? DicaLonga(foco->toolTip()) : foco->statusTip();
    rod_->setText(longa.left(kTamanhoDica));
  }

  TForm& form_;
  QLabel *rod_, *dat_, *hor_;
  QTimer* timer_;
  bool preso_ = false;
  QString dica_;
  TratadorDica anterior_;
};
}  // namespace

QString DicaLonga(const QString& dica) {
  const qsizetype barra = dica.indexOf(u'|');
  return barra < 0 ? dica : dica.mid(barra + 1);
}

QTimer* LigarPainelStatus(TForm& form, QLabel* lRod, QLabel* lDat, QLabel* lHor) {
  return (new PainelStatus(form, lRod, lDat, lHor))->Timer();
}
