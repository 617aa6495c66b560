#include "finance/receivables/movdesadi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "business/bloqueio_parcelas.h"
#include "business/sql_meu.h"
#include "finance/receivables/grade_recebimento.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "business/quadro.h"
#include "foundation/ui/teclas_formulario.h"

TmovDesAdi::TmovDesAdi(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("movDesAdi"));
  SetCaption(QStringLiteral("Despesas Adicionais"));
  q = new Consulta(this);
  q->setObjectName(QStringLiteral("q"));
  q->SQL = {QStringLiteral("select * from Des"), QStringLiteral("order by Des")};
  auto* raiz = new QVBoxLayout(this);
  c_ = new QWidget(this);
  c_->setObjectName(QStringLiteral("c"));
  linhas_ = new QVBoxLayout(c_);
  raiz->addWidget(c_);
  auto* botoes = new QHBoxLayout;
  bOk = new QPushButton(QStringLiteral("Gravar"), this);
  bOk->setObjectName(QStringLiteral("bOk"));
  Button3 = new QPushButton(QStringLiteral("Cancelar"), this);
  Button3->setObjectName(QStringLiteral("Button3"));
  botoes->addWidget(bOk);
  botoes->addWidget(Button3);
  raiz->addLayout(botoes);
  OnShow = [this](TForm&) { FormShow(); };
  // The shared keys, its callers creating it themselves (F3 on a value
  // opens the calculator).
  AnexarTeclasFormulario(*this);
  connect(bOk, &QPushButton::clicked, this, [this] { bOkClick(); });
  connect(Button3, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
}

void TmovDesAdi::Preparar(int codMov, int tipMov) {
  vCodMov = codMov;
  vTipMov = tipMov;
}

void TmovDesAdi::FormShow() {
  for (const Despesa& d : tDes) delete d.Val->parentWidget();
  tDes.clear();
  const ResultadoPg existentes =
      ExecutarMeu(QStringLiteral("select codmer, val, cod from desrec where codmov = $1 and tipmov = $2 order by cod"),
                  {vCodMov, vTipMov});
  if (q->Active()) q->Close();
  q->Open();
  for (q->First(); !q->Eof(); q->Next()) {
    const TField* ativo = q->FindField(QStringLiteral("Ativo"));
    if (ativo && !ativo->IsNull() && ativo->AsString().trimmed() == QLatin1String("0")) continue;
    Despesa d;
    d.Cod = q->FieldByName(QStringLiteral("cod"))->AsInteger();
    d.Mer = q->FieldByName(QStringLiteral("Des"))->AsString().trimmed().left(30);
    auto* painel = new QWidget(c_);
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(d.Mer, painel);
    rotulo->setObjectName(QStringLiteral("Mer"));
    d.Val = new QLineEdit(painel);
    d.Val->setObjectName(QStringLiteral("Val"));
    d.Val->setText(FormatoValorRec(Decimal(), 0));
    for (int i = 0; i < existentes.Linhas(); ++i)
      if (InteiroEm(existentes, i, 0) == d.Cod) {
        d.Val->setText(FormatoValorRec(DecimalEm(existentes, i, 1), 0).trimmed());
        d.CodDesRec = TextoEm(existentes, i, 2).toLongLong();
      }
    d.Val->installEventFilter(this);
    DeixarTeclaAoControle(d.Val, Qt::Key_Return);
    linha->addWidget(rotulo, 1);
    linha->addWidget(d.Val);
    linhas_->addWidget(painel);
    // Shown now, not later by the layout, so that the focus can go to its box.
    painel->show();
    tDes << d;
  }
  adjustSize();
  if (!tDes.isEmpty()) tDes.first().Val->setFocus();
}

bool TmovDesAdi::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    for (int i = 0; i < tDes.size(); ++i) {
      if (alvo != tDes[i].Val) continue;
      if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        if (i + 1 < tDes.size())
          tDes[i + 1].Val->setFocus();
        else
          bOk->setFocus();
        return true;
      }
      if (tecla == Qt::Key_Escape) {
        FecharComResultado(*this, mrCancel);
        return true;
      }
    }
  }
  return TForm::eventFilter(alvo, evento);
}

// The rows of the movement and the document's total in one transaction: a
// failure keeps none, and a document its caller finds changed meanwhile
// (locked first) refuses them all.
void TmovDesAdi::bOkClick() {
  Decimal total;
  for (const Despesa& d : tDes) total += ConverterMoeda(d.Val->text());
  try {
    TransacaoProcedimento t;
    if (gravacaoDocumento_) gravacaoDocumento_(total);
    for (Despesa& d : tDes) {
      const Decimal valor = ConverterMoeda(d.Val->text());
      if (valor == Decimal()) {
        if (d.CodDesRec) ExecutarMeu(QStringLiteral("delete from desrec where cod = $1"), {d.CodDesRec});
        continue;
      }
      const QVariantList campos = {vCodMov, vTipMov, d.Cod, QVariant::fromValue(valor)};
      if (d.CodDesRec == 0 ||
          ExecutarMeu(QStringLiteral("update desrec set codmov = $1, tipmov = $2, codmer = $3, val = $4 where cod = $5"),
                      QVariantList(campos) << d.CodDesRec)
                  .Afetadas() == 0)
        ExecutarMeu(QStringLiteral("insert into desrec (codmov, tipmov, codmer, val) values ($1, $2, $3, $4)"), campos);
    }
    t.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    FecharComResultado(*this, mrCancel);
    return;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Despesas Adicionais"), TextoDaFalha(e), 1, 1);
    return;
  }
  vValDes_ = total;
  FecharComResultado(*this, mrOk);
}
