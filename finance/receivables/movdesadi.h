#pragma once
// "Despesas Adicionais": one value per active expense kind (table `Des`)
// for a movement (vCodMov, of kind vTipMov: 1 purchase entry, 2 sale, 5
// receivable instalment), kept in `DesRec`; "Gravar" writes them, with the
// document's own part given by its caller, in one transaction, and gives
// their total in vValDes.  Enter goes to the next value (after the last to
// "Gravar"); Escape cancels.
#include <QList>
#include <functional>
#include <utility>

#include "foundation/decimal.h"
#include "foundation/ui/form.h"
#include "sales/order/despesas_adicionais.h"

class Consulta;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class TmovDesAdi : public TForm, public DespesasAdicionais {
  Q_OBJECT
public:
  explicit TmovDesAdi(QWidget* dono = nullptr);

  int vCodMov = 0;
  int vTipMov = 0;
  Decimal vValDes_;

  Consulta* q;   // the expense kinds; callers may replace its text first
  QPushButton* bOk;       // "Gravar"
  QPushButton* Button3;   // "Cancelar"

  // One expense of the movement (in-memory tDes).
  struct Despesa {
    int Cod = 0;              // the expense kind
    QString Mer;              // its description
    QLineEdit* Val = nullptr;
    long long CodDesRec = 0;  // the stored row, 0 when none
  };
  QList<Despesa> tDes;

  void FormShow();
  void bOkClick();

  // DespesasAdicionais
  void Preparar(int codMov, int tipMov) override;
  Decimal vValDes() const override { return vValDes_; }
  void DefinirGravacaoDocumento(std::function<void(const Decimal& total)> gravar) override {
    gravacaoDocumento_ = std::move(gravar);
  }

protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
  std::function<void(const Decimal&)> gravacaoDocumento_;
  QWidget* c_;   // the panels, one per expense
  QVBoxLayout* linhas_;
};
