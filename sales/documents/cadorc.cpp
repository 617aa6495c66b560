#include "sales/documents/cadorc.h"

#include <QAction>
#include <QDate>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "sales/documents/orcamento_geracao.h"

namespace {

QAction* AcaoOrcamento(QMenu* menu, const char* nome, const QString& texto) {
  auto* a = new QAction(texto, menu);
  a->setObjectName(QString::fromLatin1(nome));
  menu->addAction(a);
  return a;
}

QLineEdit* EditOrcamento(QWidget* pai, const char* nome, bool somenteLeitura = false) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  e->setReadOnly(somenteLeitura);
  return e;
}

}  // namespace

tcadOrc::tcadOrc(QWidget* dono) : TcadDocumento(MembroOrcamento(), dono) {
  // The quote has no commission.
  lValBru->setText(QStringLiteral("Vlr Produtos:"));
  DBEdit3->hide(), lPorCom->hide();
  if (auto* l = findChild<QLabel*>(QStringLiteral("lPorDes"))) l->setText(QStringLiteral("Desc.: %"));
  lPed = new QLabel(QStringLiteral("Ped"), lPedSai->parentWidget());
  lPed->setObjectName(QStringLiteral("lPed"));
  lPed->hide();
  if (lPedSai->parentWidget() && lPedSai->parentWidget()->layout()) lPedSai->parentWidget()->layout()->addWidget(lPed);
  CriarPainelInsercao();
  CriarComandos();
  fonteGrade_ = sgIte->font();
  AjustarGradeOrcamento();
  sgIte->installEventFilter(this);
  const TDataSet::Evento rolou = p->AfterScroll;
  p->AfterScroll = [this, rolou](TDataSet& d) {
    if (rolou) rolou(d);
    eCodChange();
  };
  eCodChange();
}

void tcadOrc::CriarComandos() {
  Lucratividade1 =
      AcaoOrcamento(Exibir1, "LucratividadedoPedidobaseadonocustoatual1", QStringLiteral("Lucratividade do Pedido (baseado no custo atual)"));
  Gerar1 = AcaoOrcamento(Movimento1, "Gerar1", QStringLiteral("Gerar Valor de Venda Pelo Custo"));
  GerarPedido1 = AcaoOrcamento(Movimento1, "GerarPedido1", QStringLiteral("Gerar Pedido"));
  GerarVenda1 = AcaoOrcamento(Movimento1, "GerarVenda1", QStringLiteral("Gerar Venda"));
  AcessoriosdaMercadoria1 = AcaoOrcamento(Movimento1, "AcessoriosdaMercadoria1", QStringLiteral("Acessórios dos Produtos"));
  AoClicar(Lucratividade1, [this] { LucratividadedoPedidobaseadonocustoatual1Click(); });
  AoClicar(Gerar1, [this] { Gerar1Click(); });
  AoClicar(GerarPedido1, [this] { GerarPedido1Click(); });
  AoClicar(GerarVenda1, [this] { GerarVenda1Click(); });
  AoClicar(AcessoriosdaMercadoria1, [this] { AcessoriosdaMercadoria1Click(); });
}

void tcadOrc::CriarPainelInsercao() {
  pIns = new QFrame(this);
  pIns->setObjectName(QStringLiteral("pIns"));
  pIns->hide();
  auto* campos = new QFormLayout(pIns);
  eDat_Ins = EditOrcamento(pIns, "eDat_Ins");
  eDat_Ins->setInputMask(QStringLiteral("99/99/9999"));
  campos->addRow(QStringLiteral("Data:"), eDat_Ins);
  pPlaVei = new QFrame(pIns);
  pPlaVei->setObjectName(QStringLiteral("pPlaVei"));
  auto* placa = new QHBoxLayout(pPlaVei);
  placa->setContentsMargins(0, 0, 0, 0);
  ePlaVei = EditOrcamento(pPlaVei, "ePlaVei");
  ePlaVei->setMaxLength(8);
  placa->addWidget(new QLabel(QStringLiteral("Placa:"), pPlaVei));
  placa->addWidget(ePlaVei);
  campos->addRow(pPlaVei);
  pPlaVei->setVisible(RegCli.Cadastro[EmpresaAtual].Mecanica);
  const auto linhaCodigo = [&](const QString& rotulo, QLineEdit* codigo, QLineEdit* nome) {
    auto* linha = new QHBoxLayout;
    linha->addWidget(codigo, 1);
    linha->addWidget(nome, 3);
    campos->addRow(rotulo, linha);
  };
  eCodVen_n1 = EditOrcamento(pIns, "eCodVen_n1");
  eVen_n1 = EditOrcamento(pIns, "eVen_n1", true);
  linhaCodigo(QStringLiteral("Vendedor:"), eCodVen_n1, eVen_n1);
  eCodCli_n1 = EditOrcamento(pIns, "eCodCli_n1");
  eCli_n1 = EditOrcamento(pIns, "eCli_n1", true);
  linhaCodigo(QStringLiteral("Cliente:"), eCodCli_n1, eCli_n1);
  bOkIns = new QPushButton(QStringLiteral("OK"), pIns);
  bOkIns->setObjectName(QStringLiteral("bOkIns"));
  bCanIns = new QPushButton(QStringLiteral("Cancelar"), pIns);
  bCanIns->setObjectName(QStringLiteral("bCanIns"));
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(bOkIns);
  botoes->addWidget(bCanIns);
  campos->addRow(botoes);
  connect(eCodCli_n1, &QLineEdit::textChanged, this, [this] {
    BuscarDescricaoCodigo(QStringLiteral("cliente"), QStringLiteral("cod"), eCodCli_n1, QStringLiteral("fan"));
  });
  connect(eCodVen_n1, &QLineEdit::textChanged, this, [this] {
    BuscarDescricaoCodigo(QStringLiteral("vendedor"), QStringLiteral("cod"), eCodVen_n1, QStringLiteral("Ven"));
  });
  connect(ePlaVei, &QLineEdit::textChanged, this, [this] { ePlaVeiChange(); });
  connect(bOkIns, &QPushButton::clicked, this, [this] {
    if (PlacaIncompleta()) {
      ExibirMensagem(QStringLiteral("Placa incorreta"), QStringLiteral("Verifique a placa informada"), 1, 1);
      ePlaVei->setFocus();
      return;
    }
    if (TForm* f = FormularioDe(bOkIns)) f->SetModalResult(mrOk);
  });
  connect(bCanIns, &QPushButton::clicked, this, [this] {
    if (TForm* f = FormularioDe(bCanIns)) f->SetModalResult(mrCancel);
  });
}

namespace {
// "LLL-9999": three letters, a dash, four digits.
bool PlacaCompletaOrc(const QString& placa) {
  static const QRegularExpression formato(QStringLiteral("^[A-Z]{3}-[0-9]{4}$"));
  return formato.match(placa).hasMatch();
}
}  // namespace

// A plate begun and not finished; an empty one is accepted.
bool tcadOrc::PlacaIncompleta() const {
  if (!pPlaVei->isVisibleTo(pIns)) return false;
  const QString digitado = ePlaVei->text().trimmed();
  return !digitado.isEmpty() && !PlacaCompletaOrc(digitado);
}

// A complete plate brings the customer of its latest quote (the highest
// code); a plate never used empties the customer.
void tcadOrc::ePlaVeiChange() {
  if (ePlaVei->text() != ePlaVei->text().toUpper()) {
    ePlaVei->setText(ePlaVei->text().toUpper());
    return;
  }
  if (!PlacaCompletaOrc(ePlaVei->text())) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(codcli::text, '') from orc where plavei = $1 order by cod desc limit 1"),
      {ePlaVei->text()});
  eCodCli_n1->setText(r.Linhas() ? TextoEm(r, 0, 0) : QString());
}

bool tcadOrc::Marcado(const char* campo) const {
  const TField* f = p->Active() ? p->FindField(QString::fromLatin1(campo)) : nullptr;
  return f && !f->IsNull() && f->AsInteger() == 1 && CodigoAtual() != 0;
}

void tcadOrc::eCodChange() {
  lPedSai->setVisible(Marcado("TemVen"));
  lPed->setVisible(Marcado("TemPed"));
}

void tcadOrc::pBeforeInsert() {
  eDat_Ins->setText(Relogio::Agora().date().toString(QStringLiteral("dd/MM/yyyy")));
  vHorIns = Relogio::Agora().time().toString(QStringLiteral("hh:mm:ss"));
  eCodVen_n1->clear();
  eCodCli_n1->clear();
  ePlaVei->clear();
  if (ExibirPainelModal(pIns, QStringLiteral("Inserir"), QStringLiteral("fCliFor")) != mrOk)
    throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tcadOrc::pAfterInsert() {
  MostrarFaceCriar(true);
  p->FieldByName(QStringLiteral("ValPro"))->SetAsInteger(0);
  p->FieldByName(QStringLiteral("CodCat"))->SetAsInteger(CategoriaAtual);
  p->FieldByName(QStringLiteral("Dat"))->SetAsString(eDat_Ins->text());
  p->FieldByName(QStringLiteral("Hor"))->SetAsString(vHorIns);
  GravarTexto(p->FieldByName(QStringLiteral("CodCli")), eCodCli_n1->text().trimmed());
  GravarTexto(p->FieldByName(QStringLiteral("CodVen")), eCodVen_n1->text().trimmed());
  if (RegCli.Cadastro[EmpresaAtual].Mecanica)
    if (TField* placa = p->FindField(QStringLiteral("PlaVei")))
      GravarTexto(placa, ePlaVei->text().trimmed());
  CodPedAtu = -1;
  dspDataChange();
  eCodChange();
}

// No guard on an order or a sale made from the quote, and no log.
void tcadOrc::pBeforeDelete() { TcadDocumento::pBeforeDelete(); }

Decimal tcadOrc::ValorLiquidoDocumento() const {
  const auto valor = [this](const char* campo) {
    const TField* f = p->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsCurrency() : Decimal();
  };
  return ValorLiquidoOrcamento(valor("ValPro"), valor("PorDes"), valor("ValDes"));
}

void tcadOrc::DepoisDeInserirItem(int codItem) {
  if (Direito("InsAceAut", true)) AcessoriosdaMercadoria1Click();
  if (Direito("AviEstNeg")) AvisarEstoqueNegativo(codItem);
}

void tcadOrc::AvisarEstoqueNegativo(int codItem) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select e.estest from iteorc i join iteest e on e.codmer = i.codmer and e.codest = $2 "
                     "where i.cod = $1 limit 1"),
      {codItem, CodEstoqueAtual});
  if (r.Linhas() == 0 || r.Nulo(0, 0) || DecimalEm(r, 0, 0) >= Decimal()) return;
  ExibirMensagem(QStringLiteral("Saldo Negativo"),
                 QStringLiteral("Aviso: Este Produto está com saldo negativo no momento: ") +
                     FormatoNDecimal(DecimalEm(r, 0, 0)),
                 4, 1);
}

void tcadOrc::Recarregar() {
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
  eCodChange();
}
