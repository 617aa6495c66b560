#include "invoicing/nfe/selecionar_notas_envio.h"

#include <QFrame>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"

namespace {

void PreencherNotasEnvio(TabelaMemoria* t) {
  t->Esvaziar();
  // A cancelled note (5) is not offered: sending it would overwrite its
  // status.
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c, cod, razsoc, valliq from notfis where datemi = $1 "
                     "and ((sitnfe in (0, 2)) or (sitnfe is null)) and mod = $2 and proter = 'P' order by c"),
      {Relogio::Hoje(), gModNotFis});
  for (int l = 0; l < r.Linhas(); ++l) {
    t->Append();
    t->FieldByName(QStringLiteral("Sel"))->SetAsBoolean(false);
    t->FieldByName(QStringLiteral("cNotFis"))->SetAsInteger(InteiroEm(r, l, 0));
    t->FieldByName(QStringLiteral("CodNotFis"))->SetAsInteger(InteiroEm(r, l, 1));
    t->FieldByName(QStringLiteral("RazSoc"))->SetAsString(TextoEm(r, l, 2));
    t->FieldByName(QStringLiteral("ValLiq"))->SetAsCurrency(DecimalEm(r, l, 3));
    t->Post();
  }
}

// The panel, made once: the grid dbgSelNot and its two answers.
QFrame* PainelNotasEnvio(FormNotaFiscal& f) {
  // The service notes' batch export keeps a panel of the same name with a
  // plain grid: only the one with the ticking grid is this one.
  for (QFrame* p : f.findChildren<QFrame*>(QStringLiteral("pNotFisEnv")))
    if (p->findChild<tDbGridNew*>(QStringLiteral("dbgSelNot"))) return p;
  auto* painel = new QFrame(&f);
  painel->setObjectName(QStringLiteral("pNotFisEnv"));
  painel->setGeometry(0, 0, 420, 300);
  painel->hide();
  auto* fonte = new TDataSource(painel);
  fonte->SetDataSet(f.tNotFisEnv);
  auto* grade = new tDbGridNew(painel);
  grade->setObjectName(QStringLiteral("dbgSelNot"));
  grade->setGeometry(4, 4, 412, 256);
  grade->SetDataSource(fonte);
  const struct {
    const char *nome, *legenda;
    int resultado, x;
  } botoes[] = {{"bConNotEnv", "&Confirmar", mrOk, 4}, {"bCanNotEnv", "Cancelar", mrCancel, 212}};
  for (const auto& b : botoes) {
    auto* botao = new QPushButton(QString::fromUtf8(b.legenda), painel);
    botao->setObjectName(QLatin1String(b.nome));
    botao->setGeometry(b.x, 266, 200, 26);
    const int resultado = b.resultado;
    QObject::connect(botao, &QPushButton::clicked, botao, [botao, resultado] {
      if (TForm* dono = FormularioDe(botao)) dono->SetModalResult(resultado);
    });
  }
  return painel;
}

}  // namespace

QString SelecionarNotasEnvio(FormNotaFiscal& f) {
  TabelaMemoria* t = f.tNotFisEnv;
  PreencherNotasEnvio(t);
  QFrame* painel = PainelNotasEnvio(f);
  painel->findChild<tDbGridNew*>(QStringLiteral("dbgSelNot"))->SelectAll(1);
  if (ExibirPainelModal(painel, QStringLiteral("Selecione as Notas para Envio"), QStringLiteral("fNotFisEnv")) != mrOk)
    return {};
  if (t->Editando()) t->Post();
  QStringList chaves;
  for (t->First(); !t->Eof(); t->Next())
    if (t->FieldByName(QStringLiteral("Sel"))->AsBoolean())
      chaves << t->FieldByName(QStringLiteral("cNotFis"))->AsString();
  return chaves.join(u';');
}
