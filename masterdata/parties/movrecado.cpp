#include "masterdata/parties/movrecado.h"

#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/relogio.h"
#include "foundation/mensagem.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movrecado.h"

tmovRecado::tmovRecado(QWidget* dono) : TForm(dono) {
  Ui::tmovRecado ui;
  ui.setupUi(this);
  eCodCli = ui.eCodCli; eCli = ui.eCli; eCodMer = ui.eCodMer; eMer = ui.eMer;
  MarcarCaixaDeReferencia(eCodMer);
  eCodPadMer = ui.eCodPadMer; ePadMer = ui.ePadMer; eTam = ui.eTam; mObs = ui.mObs;
  bOk = ui.bOk; bCancelar = ui.bCancelar;
  // The shared keys, its register creating it itself (F3 on a code opens its look-up).
  AnexarTeclasFormulario(*this);
  connect(bOk, &QPushButton::clicked, this, [this] { bOkClick(); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); Close(); });
  connect(eCodCli, &QLineEdit::textChanged, this, [this] { MostrarCliente(); });
  connect(eCodMer, &QLineEdit::textChanged, this, [this] { MostrarMercadoria(); });
  connect(eCodPadMer, &QLineEdit::textChanged, this, [this] { MostrarMercadoria(); });
}

void tmovRecado::bOkClick() {
  if (!gravado_) gravado_ = GravarRecado();
  if (!gravado_) {
    ExibirMensagem(QStringLiteral("Aviso"), QStringLiteral("Cliente inexistente"), 1, 1);
    return;
  }
  SetModalResult(mrOk);
  Close();
}

// A product typed must be a variant (reference, colour, size); the
// customer must exist.  True when the note was written.
bool tmovRecado::GravarRecado() {
  QVariant codMer;
  const QString ref = eCodMer->text().trimmed();
  if (!ref.isEmpty()) {
    const ResultadoPg m = ExecutarMeu(
        QStringLiteral("select cod from mercador where trim(codbar) = $1 and coalesce(trim(codpad), '') = $2 "
                       "and coalesce(trim(codtam), '') = $3 order by cod limit 1"),
        {ref, eCodPadMer->text().trimmed(), eTam->text().trimmed()});
    if (m.Linhas() == 0) {
      ExibirMensagem(QStringLiteral("Não pode confirmar"), QStringLiteral("Mercadoria nao Encontrada"), 4, 1);
      return false;
    }
    codMer = InteiroEm(m, 0, 0);
  }
  bool ok = false;
  const int cli = eCodCli->text().trimmed().toInt(&ok);
  if (!ok || ExecutarMeu(QStringLiteral("select 1 from cliente where cod = $1"), {cli}).Linhas() == 0) return false;
  ExecutarMeu(QStringLiteral("insert into recado (tip, codpes, obs, dat, sta, codmer) values ('c', $1, $2, $3, 0, $4)"),
              {cli, mObs->toPlainText(), Relogio::Hoje().toString(Qt::ISODate), codMer});
  return true;
}

void tmovRecado::MostrarCliente() {
  bool ok = false;
  const int cli = eCodCli->text().trimmed().toInt(&ok);
  const ResultadoPg r = ok ? ExecutarMeu(QStringLiteral("select trim(fan) from cliente where cod = $1"), {cli}) : ResultadoPg();
  eCli->setText(ok && r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString());
}

void tmovRecado::MostrarMercadoria() {
  const QString ref = eCodMer->text().trimmed();
  const ResultadoPg m = ExecutarMeu(
      QStringLiteral("select trim(mer) from mercador where trim(codbar) = $1 order by cod limit 1"), {ref});
  eMer->setText(m.Linhas() > 0 ? TextoEm(m, 0, 0) : QString());
  const ResultadoPg c = ExecutarMeu(QStringLiteral("select trim(padmer) from padmer where trim(cod) = $1"),
                                    {eCodPadMer->text().trimmed()});
  ePadMer->setText(c.Linhas() > 0 ? TextoEm(c, 0, 0) : QString());
}
