// tcadCli's "Contrato" menu: the contract forms opened on the customer and
// the selected contract, each by class name.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/separadores.h"
#include "foundation/ui/menu_principal.h"
#include "foundation/ui/registro.h"
#include "realestate/registers/cadcli.h"

namespace {

const QString kNovoContrato = QStringLiteral("tMovNovCon");
const QString kContratoLocacao = QStringLiteral("tMovNovConLoc");
const QString kDistrato = QStringLiteral("tMovNovDis");
const QString kMovimentoFinanceiro = QStringLiteral("TmovRecPag");

QAction* ItemContrato(QMenu* menu, const char* nome, const QString& texto) {
  QAction* a = menu->addAction(texto);
  a->setObjectName(QString::fromLatin1(nome));
  return a;
}

// What a person types into the edit the form names (the form reacts as to
// typing).
void DigitarNoFormulario(TForm& f, const char* edit, const QString& texto) {
  if (auto* e = f.findChild<QLineEdit*>(QString::fromLatin1(edit))) e->setText(texto);
}

// A percentage as the fields show it: "30", "33,33"; empty without one.
QString TextoPorcentagem(const TField* f) {
  if (!f || f->IsNull()) return {};
  return f->AsCurrency().TextoSimples().replace(u'.', SeparadorDecimalAtual());
}

std::unique_ptr<TForm> FormularioContrato(const QString& classe) {
  return std::unique_ptr<TForm>(CriarFormulario(classe));
}

}  // namespace

void tcadCli::CriarMenuContrato() {
  QMenuBar* barra = MenuPrincipal(*this);
  Contrato1 = barra->addMenu(QStringLiteral("&Contrato"));
  Contrato1->setObjectName(QStringLiteral("Contrato1"));
  Venda1 = Contrato1->addMenu(QStringLiteral("&Venda"));
  Venda1->setObjectName(QStringLiteral("Venda1"));
  Novo2 = ItemContrato(Venda1, "Novo2", QStringLiteral("&Novo"));
  Locacao1 = Contrato1->addMenu(QStringLiteral("&Locação"));
  Locacao1->setObjectName(QStringLiteral("Locao1"));
  Novo4 = ItemContrato(Locacao1, "Novo4", QStringLiteral("&Novo"));
  Reestruturar2 = ItemContrato(Locacao1, "Reestruturar2", QStringLiteral("&Reestruturar"));
  Reciso1 = ItemContrato(Contrato1, "Reciso1", QStringLiteral("&Distrato"));
  MovimentoFinanceiro1 = ItemContrato(Contrato1, "MovimentoFinanceiro1", QStringLiteral("&Movimento Financeiro"));

  connect(Novo2, &QAction::triggered, this, [this] { Novo2Click(); });
  connect(Novo4, &QAction::triggered, this, [this] { Novo4Click(); });
  connect(Reestruturar2, &QAction::triggered, this, [this] { Reestruturar2Click(); });
  connect(Reciso1, &QAction::triggered, this, [this] { Reciso1Click(); });
  connect(MovimentoFinanceiro1, &QAction::triggered, this, [this] { MovimentoFinanceiro1Click(); });

  // An item whose form is not in this program stays hidden, and so does a
  // menu left without items.
  Novo2->setVisible(FormularioRegistrado(kNovoContrato));
  Novo4->setVisible(FormularioRegistrado(kContratoLocacao));
  Reestruturar2->setVisible(FormularioRegistrado(kContratoLocacao));
  Reciso1->setVisible(FormularioRegistrado(kDistrato));
  MovimentoFinanceiro1->setVisible(FormularioRegistrado(kMovimentoFinanceiro));
  Venda1->menuAction()->setVisible(Novo2->isVisible());
  Locacao1->menuAction()->setVisible(Novo4->isVisible());
  const bool algum = Novo2->isVisible() || Novo4->isVisible() || Reciso1->isVisible() || MovimentoFinanceiro1->isVisible();
  Contrato1->menuAction()->setVisible(algum);
  barra->setVisible(algum);
  HabilitarComandos();
}

// The commands need a customer; restructure, rescission and the slips a
// contract too.
void tcadCli::HabilitarComandos() {
  const bool cliente = CodigoCliente() > 0;
  const bool contrato = cliente && ContratoSelecionado() > 0;
  if (bDespesas) bDespesas->setEnabled(cliente);
  if (bImprimirBoletos) bImprimirBoletos->setEnabled(contrato);
  if (!Contrato1) return;
  for (QAction* a : {Novo2, Novo4, MovimentoFinanceiro1}) a->setEnabled(cliente);
  for (QAction* a : {Reestruturar2, Reciso1}) a->setEnabled(contrato);
}

// Read again at the moment of the choice: another workstation may have
// blocked the customer since he was shown.
bool tcadCli::BloqueadoParaNovosContratos() const {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(bloparnovcon, 0) from cliente where cod = $1"), {CodigoCliente()});
  return InteiroEm(r, 0, 0) == 1;
}

void tcadCli::Novo2Click() {
  if (CodigoCliente() <= 0) return;
  if (!VerificarPermissao(QStringLiteral("InsCon"), QStringLiteral("MovNovCon"), QStringLiteral("Não pode criar Contrato")))
    return;
  if (BloqueadoParaNovosContratos()) {
    ExibirMensagem(QStringLiteral("Cliente Bloqueado para novos Contratos"), QStringLiteral("Verificar"), 1, 1);
    return;
  }
  std::unique_ptr<TForm> f = FormularioContrato(kNovoContrato);
  if (!f) return;
  f->setProperty("codcli", QString::number(CodigoCliente()));
  f->setProperty("codImo", 0);
  f->setProperty("TemPro", false);
  DigitarNoFormulario(*f, "ePorImo", TextoPorcentagem(qCliImo->Active() ? qCliImo->FindField(QStringLiteral("porcom")) : nullptr));
  f->ShowModal();
  // A property the firm owns in part is charged to its owner: shown next.
  const int proprietario = f->property("vGerCon").toBool() ? f->property("CodCliProprietario").toInt() : 0;
  f.reset();
  AtualizarContratos();
  if (proprietario > 0) PosicionarCliente(proprietario);
}

void tcadCli::Novo4Click() {
  if (CodigoCliente() <= 0) return;
  std::unique_ptr<TForm> f = FormularioContrato(kContratoLocacao);
  if (!f) return;
  f->setProperty("CodCliSel", CodigoCliente());
  f->setProperty("InsCon", true);
  const bool gravou = f->ShowModal() == mrOk;
  f.reset();
  if (gravou) AtualizarContratos();
}

void tcadCli::Reestruturar2Click() {
  if (ContratoSelecionado() <= 0) return;
  std::unique_ptr<TForm> f = FormularioContrato(kContratoLocacao);
  if (!f) return;
  f->setProperty("CodCliSel", CodigoCliente());
  f->setProperty("vVisCon", true);
  f->setProperty("InsCon", false);
  DigitarNoFormulario(*f, "eCodDesImo", QString::number(ImovelSelecionado()));
  f->ShowModal();
  f.reset();
  AtualizarContratos();
}

// The refusals of a rescission, on the selected contract as it is now.
bool tcadCli::PodeDistratar() {
  AtualizarContratos();
  if (ContratoSelecionado() <= 0) return false;
  const QString titulo = QStringLiteral("Não pode Distratar");
  if (qCliImo->FieldByName(QStringLiteral("tipcon"))->AsInteger() == 2) {
    ExibirMensagem(titulo, QStringLiteral("Documento selecionado já é um distrato"), 1, 1);
    return false;
  }
  if (qCliImo->FieldByName(QStringLiteral("tit"))->AsString().contains(QStringLiteral("Com Cessão"))) {
    ExibirMensagem(titulo, QStringLiteral("O documento selecionado possui cessão de direitos."), 1, 1);
    return false;
  }
  if (qCliImo->FieldByName(QStringLiteral("blo"))->AsInteger() == 1) {
    ExibirMensagem(titulo,
                   QStringLiteral("Documento esta Bloqueado pelo Motivo de ") +
                       qCliImo->FieldByName(QStringLiteral("desblo"))->AsString(),
                   1, 1);
    return false;
  }
  return true;
}

void tcadCli::Reciso1Click() {
  if (ContratoSelecionado() <= 0) return;
  if (!VerificarPermissao(QStringLiteral("InsDis"), QStringLiteral("CadCli"), QStringLiteral("Não pode Distratar")))
    return;
  if (!PodeDistratar()) return;
  std::unique_ptr<TForm> f = FormularioContrato(kDistrato);
  if (!f) return;
  // In this order: the property typed below loads the contract's
  // instalments, which needs the contract already set.
  f->setProperty("CodCli", QString::number(CodigoCliente()));
  f->setProperty("CgcCli", p->FieldByName(QStringLiteral("cgc"))->AsString());
  f->setProperty("fan", p->FieldByName(QStringLiteral("fan"))->AsString());
  f->setProperty("CodCon", QString::number(ContratoSelecionado()));
  f->setProperty("vTipCon", qCliImo->FieldByName(QStringLiteral("tipcon"))->AsInteger());
  const ResultadoPg imovel =
      ExecutarMeu(QStringLiteral("select cod, dat, qua, codlot from imovel where cod = $1"), {ImovelSelecionado()});
  if (imovel.Linhas() > 0) {
    const char* const edits[] = {"eCodDesImo", "eData", "eQua", "eCodBai"};
    for (int coluna = 0; coluna < 4; ++coluna)
      DigitarNoFormulario(*f, edits[coluna], TextoEm(imovel, 0, coluna).trimmed());
  }
  DigitarNoFormulario(*f, "eDatDis", Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  f->ShowModal();
  f.reset();
  p->Refresh();
  AtualizarContratos();
}

void tcadCli::MovimentoFinanceiro1Click() {
  if (CodigoCliente() <= 0) return;
  if (!VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadRec"), QStringLiteral("Não pode receber"))) return;
  std::unique_ptr<TForm> f = FormularioContrato(kMovimentoFinanceiro);
  if (!f) return;
  f->setProperty("TipPesq", QStringLiteral("Cliente"));
  DigitarNoFormulario(*f, "eCod", QString::number(CodigoCliente()));
  f->ShowModal();
}
