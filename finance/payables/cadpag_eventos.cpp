// The "Eventos" tab of the register: the financial events of the current
// instalment (real-estate installations only), inserted through the event
// dialog and deleted with the value they added.
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "finance/payables/cadpag.h"
#include "finance/payables/operacoes_parcela_pagar.h"
#include "finance/receivables/eventos_financeiros.h"
#include "finance/receivables/movinsevefin.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"

namespace {
void RecusarParcelaBaixadaCadPag() {
  ExibirMensagem(QStringLiteral("Parcela já Baixada"), QStringLiteral("Por Favor Selecione outra Parcela"), 1, 1);
}
}  // namespace

void TCadPag::MontarEventos() {
  tMovEveFin = new Consulta(this);
  tMovEveFin->setObjectName(QStringLiteral("tMovEveFin"));
  tMovEveFin->setTag(1);   // opened by the instalment shown
  auto* dsMovEveFin = new TDataSource(this);
  dsMovEveFin->SetDataSet(tMovEveFin);
  tsEve = new QWidget(pcPar);
  tsEve->setObjectName(QStringLiteral("tsEve"));
  auto* disposicao = new QVBoxLayout(tsEve);
  gEve = new TDBGrid(tsEve);
  gEve->setObjectName(QStringLiteral("gEve"));
  gEve->SetReadOnly(true);
  gEve->SetDataSource(dsMovEveFin);
  disposicao->addWidget(gEve);
  auto* botoes = new QHBoxLayout();
  // Letters of their own: "&Inserir" and "E&xcluir" are the instalments' on the same screen.
  spInsEve = new QPushButton(QStringLiteral("In&serir"), tsEve);
  spInsEve->setObjectName(QStringLiteral("spInsEve"));
  spExcEve = new QPushButton(QStringLiteral("Exc&luir"), tsEve);
  spExcEve->setObjectName(QStringLiteral("spExcEve"));
  botoes->addWidget(spInsEve);
  botoes->addWidget(spExcEve);
  botoes->addStretch();
  disposicao->addLayout(botoes);
  pcPar->insertTab(pcPar->indexOf(tsLog), tsEve, QStringLiteral("Eventos"));
  pcPar->setTabVisible(pcPar->indexOf(tsEve), RegCli.Cadastro[EmpresaAtual].Imobiliario());
  connect(spInsEve, &QPushButton::clicked, this, [this] { spInsEveClick(); });
  connect(spExcEve, &QPushButton::clicked, this, [this] { spExcEveClick(); });
}

void TCadPag::AbrirEventos() {
  if (!tMovEveFin || !RegCli.Cadastro[EmpresaAtual].Imobiliario()) return;
  tMovEveFin->Close();
  tMovEveFin->SQL = {QStringLiteral("select movevefin.cod, movevefin.codevefin, evefin.eve, movevefin.valeve, "
                                    "movevefin.moteve from movevefin left join evefin on evefin.cod = movevefin.codevefin "
                                    "where movevefin.tipmov = 6 and movevefin.codmov = :parcela order by movevefin.cod")};
  tMovEveFin->SetParam(QStringLiteral("parcela"), CodigoParcela());
  tMovEveFin->Open();
  ExibirColunas(*tMovEveFin, {{QStringLiteral("codevefin"), QStringLiteral("Evento"), 6},
                              {QStringLiteral("eve"), QStringLiteral("Descrição"), 25},
                              {QStringLiteral("valeve"), QStringLiteral("Valor"), 10, QStringLiteral("#,##0.00")},
                              {QStringLiteral("moteve"), QStringLiteral("Motivo"), 30}});
}

void TCadPag::spInsEveClick() {
  if (!tParPag->Active() || tParPag->IsEmpty()) return;
  if (tParPag->FieldByName(QStringLiteral("Pag"))->AsInteger() != 0) {
    RecusarParcelaBaixadaCadPag();
    return;
  }
  std::unique_ptr<TForm> forma(CriarFormulario(QStringLiteral("TmovInsEveFin")));
  auto* dialogo = qobject_cast<TmovInsEveFin*>(forma.get());
  if (!dialogo || dialogo->ShowModal() != mrOk) return;
  const long long parcela = CodigoParcela();
  EventoFinanceiro e = dialogo->EventoDigitado();
  e.CodMov = p->FieldByName(QStringLiteral("CodMov"))->AsInteger();
  e.CodFor = p->FieldByName(QStringLiteral("CodFor"))->AsInteger();
  e.NumPar = tParPag->FieldByName(QStringLiteral("NumPar"))->AsString();
  forma.reset();
  InserirEventoFinanceiro(e);
  ParcelasAlteradas(parcela);
  AbrirEventos();
}

void TCadPag::spExcEveClick() {
  if (!tMovEveFin || !tMovEveFin->Active() || tMovEveFin->IsEmpty() || tParPag->IsEmpty()) return;
  if (tParPag->FieldByName(QStringLiteral("Pag"))->AsInteger() != 0) {
    RecusarParcelaBaixadaCadPag();
    return;
  }
  const long long parcela = CodigoParcela();
  ContasPagar::ExcluirEventoParcela(parcela, tMovEveFin->FieldByName(QStringLiteral("cod"))->AsString().toLongLong());
  ParcelasAlteradas(parcela);
  AbrirEventos();
}
