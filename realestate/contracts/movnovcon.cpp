#include "realestate/contracts/movnovcon.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/digitacao.h"
#include "realestate/common/linhas_painel.h"
#include "realestate/contracts/movnovcon_valores.h"
#include "ui_movnovcon.h"

namespace {

TipoLinhaPainel TipoCompradores() {
  return {QStringLiteral("pCli"), QStringLiteral("bInsCli"), QStringLiteral("bExcCli"),
          QStringLiteral("Novo|Insere novo Locatario"), QStringLiteral("Excluir|Remover Locatario"),
          {{QStringLiteral("eCodCli"), 70}, {QStringLiteral("eCli"), 270, {}, true}, {QStringLiteral("ePorCli"), 70}},
          false};
}

TipoLinhaPainel TipoEntradas() {
  return {QStringLiteral("pEnt"), QStringLiteral("bInsEnt"), QStringLiteral("bExcEnt"),
          QStringLiteral("Novo|Insere nova Entrada"), QStringLiteral("Excluir|Remover Parcela de Entrada"),
          {{QStringLiteral("eQuaPreEnt"), 40, QStringLiteral("Quantidade:")},
           {QStringLiteral("eValPreEnt"), 100, QStringLiteral("Valor:")},
           {QStringLiteral("eValTotEnt"), 110, QStringLiteral("Valor Total:"), true},
           {QStringLiteral("eDatParEnt"), 90, QStringLiteral("Vencimento:"), false, true},
           {QStringLiteral("bObs"), 300, QStringLiteral("Obs:")}},
          false};
}

TipoLinhaPainel TipoGrupos() {
  return {QStringLiteral("pPar"), QStringLiteral("bInsPar"), QStringLiteral("bExcPar"),
          QStringLiteral("Novo|Insere nova Parcela"), QStringLiteral("Excluir|Remover Parcela"),
          {{QStringLiteral("eQuaPre"), 90},   // as wide as its column's title, "Quantidade"
           {QStringLiteral("eValPre"), 100},
           {QStringLiteral("eDatVen"), 100, {}, false, true},
           {QStringLiteral("eFrePre"), 80, {}, false, false, QStringLiteral("1")}},
          false};
}

TipoLinhaPainel TipoCorretores() {
  return {QStringLiteral("pCor"), QStringLiteral("bInsCor"), QStringLiteral("bExcCor"),
          QStringLiteral("Novo|Insere novo Corretor"), QStringLiteral("Excluir|Remover Corretor"),
          {{QStringLiteral("eCodFor"), 70}, {QStringLiteral("eFor"), 140, {}, true}, {QStringLiteral("ePor"), 60},
           {QStringLiteral("eVlrPor"), 90, {}, true}},
          true};
}

TipoLinhaPainel TipoBaloes() {
  return {QStringLiteral("pBal"), QStringLiteral("bInsBal"), QStringLiteral("bExcBal"),
          QStringLiteral("Novo|Insere novo Balão"), QStringLiteral("Excluir|Remover Parcela de Entrada"),
          {{QStringLiteral("eValPreBal"), 100, QStringLiteral("Valor:")},
           {QStringLiteral("eDatBal"), 90, QStringLiteral("Vencimento:"), false, true},
           {QStringLiteral("bObsBal"), 380, QStringLiteral("Obs:")}},
          false};
}

}  // namespace

tMovNovCon::tMovNovCon(QWidget* dono) : TForm(dono) {
  Ui::tMovNovCon ui;
  ui.setupUi(this);
  VigiarDigitacao(*this);   // typed into plain boxes, written only when confirmed
  eCodDesImo = ui.eCodDesImo, eDesImo = ui.eDesImo, eData = ui.eData, eQua = ui.eQua, eCodLot = ui.eCodLot;
  eLot = ui.eLot, eValTotVis = ui.eValTotVis, eVlrTotImo = ui.eVlrTotImo, ePorImo = ui.ePorImo;
  eValPorImo = ui.eValPorImo, eVlrTotPar = ui.eVlrTotPar, eVlrTotEnt = ui.eVlrTotEnt, eVlrTotFin = ui.eVlrTotFin;
  eVlrDif = ui.eVlrDif, eCodPlaCon = ui.eCodPlaCon, ePlaCon = ui.ePlaCon, ePlaConCod = ui.ePlaConCod;
  eDatInc = ui.eDatInc, eCodCon = ui.eCodCon, eMesBas = ui.eMesBas, eJurCon = ui.eJurCon, eValCau = ui.eValCau;
  eCodCat = ui.eCodCat, eCodCenCus = ui.eCodCenCus, lSit = ui.lSit, bCon = ui.bCon, BitBtn1 = ui.BitBtn1;
  bCancelar = ui.bCancelar, cbReaMen = ui.cbReaMen, pCon = ui.pCon, pcPar = ui.pcPar, tsEnt = ui.tsEnt;
  tsPar = ui.tsPar, tsBal = ui.tsBal, pTabPre = ui.pTabPre, gTabPre = ui.gTabPre;
  eCodCat->SetRequired(true);
  eCodCenCus->SetRequired(true);
  // The look-up boxes read like the form's other fields.
  for (tEditFind* e : {eCodCat, eCodCenCus}) e->setFont(font());
  // The program's keys: F3 opens a code's look-up (where a missing
  // category or cost centre can be registered without leaving the
  // contract), Enter moves on.
  KeyPreview = true;
  Clientes = new LinhasPainel(ui.sbCli, TipoCompradores());
  Entradas = new LinhasPainel(ui.sbEnt, TipoEntradas());
  Parcelas = new LinhasPainel(ui.sbPar, TipoGrupos());
  Corretores = new LinhasPainel(ui.sbCor, TipoCorretores());
  Baloes = new LinhasPainel(ui.sbBal, TipoBaloes());
  setWindowState(windowState() | Qt::WindowMaximized);
  PrepararFormulario(*this);
  MontarLinhas();
  LigarCampos();
  bCon->setEnabled(false);
  vPaineisContrato = {eValTotVis, pcPar, ui.gbCli, ui.gbCor, ui.gbTot, BitBtn1};
  for (QWidget* w : vPaineisContrato) w->setEnabled(false);
  OnShow = [this](TForm&) { AoMostrar(); };
  OnClose = [](TForm& f, TCloseAction& acao) { SalvarEstadoFormulario(f, acao); };
}

// The rows' own handlers, and one row of each kind to type in.
void tMovNovCon::MontarLinhas() {
  connect(Clientes, &LinhasPainel::inserida, this, [this](QWidget* l) {
    QLineEdit* codigo = Clientes->Campo(l, QStringLiteral("eCodCli"));
    if (Clientes->Numero(l) == 1) codigo->setReadOnly(true);
    connect(codigo, &QLineEdit::textChanged, this, [codigo] {
      BuscarDescricaoCodigo(QStringLiteral("cliente"), QStringLiteral("cod"), codigo, QStringLiteral("fan"));
    });
  });
  connect(Entradas, &LinhasPainel::inserida, this, [this](QWidget* l) {
    ParEnt << tParEnt{Entradas->Campo(l, QStringLiteral("eQuaPreEnt")), Entradas->Campo(l, QStringLiteral("eValPreEnt")),
                      Entradas->Campo(l, QStringLiteral("eValTotEnt"))};
    for (const char* nome : {"eQuaPreEnt", "eValPreEnt"})
      connect(Entradas->Campo(l, QString::fromLatin1(nome)), &QLineEdit::textChanged, this,
              [this, l] { EntradaMudou(l); });
  });
  connect(Baloes, &LinhasPainel::inserida, this,
          [this](QWidget* l) { ParEnt << tParEnt{nullptr, Baloes->Campo(l, QStringLiteral("eValPreBal")), nullptr}; });
  connect(Parcelas, &LinhasPainel::inserida, this, [this](QWidget* l) {
    for (const char* nome : {"eQuaPre", "eValPre"})
      connect(Parcelas->Campo(l, QString::fromLatin1(nome)), &QLineEdit::textChanged, this,
              [this] { TotalizarParcelas(); });
    connect(Parcelas->Campo(l, QStringLiteral("eDatVen")), &QLineEdit::editingFinished, this,
            [this] { BaseDoPrimeiroGrupo(); });
  });
  connect(Corretores, &LinhasPainel::inserida, this, [this](QWidget* l) {
    connect(Corretores->Campo(l, QStringLiteral("eCodFor")), &QLineEdit::textChanged, this,
            [this, l] { CorretorMudou(l); });
    connect(Corretores->Campo(l, QStringLiteral("ePor")), &QLineEdit::textChanged, this,
            [this, l] { PorcentagemCorretorMudou(l); });
  });
  // A removed entry or balloon leaves the list the entry total reads.
  const auto tirar = [this](QWidget* l) {
    for (int i = ParEnt.size() - 1; i >= 0; --i)
      if (ParEnt[i].vRefEdiVal && l->isAncestorOf(ParEnt[i].vRefEdiVal)) ParEnt.removeAt(i);
  };
  connect(Entradas, &LinhasPainel::removida, this, tirar);
  connect(Baloes, &LinhasPainel::removida, this, tirar);
  for (LinhasPainel* lista : {Clientes, Entradas, Parcelas, Corretores, Baloes}) lista->Inserir();
}

void tMovNovCon::LigarCampos() {
  connect(eCodDesImo, &QLineEdit::textChanged, this, [this] { ImovelMudou(); });
  connect(bCon, &QPushButton::clicked, this, [this] { ConfirmaClick(); });
  connect(eValTotVis, &QLineEdit::textChanged, this, [this] { ValorVistaMudou(); });
  MarcarCaixaDeContaDoPlano(eCodPlaCon);
  connect(eCodPlaCon, &QLineEdit::textChanged, this, [this] { PlanoContasMudou(); });
  connect(gTabPre, &QTableWidget::cellClicked, this, [this](int linha, int) { AplicarTabelaPreco(linha); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { ConfirmarClick(); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  // A required box is checked when the focus leaves it for another control
  // of the form: not for "Cancelar", nor for the look-up F3 opens.
  SeguirFoco([this](QWidget* antes, QWidget* depois) {
    if (vConferindo || !depois || depois == bCancelar || !isAncestorOf(depois)) return;
    for (tEditFind* e : {eCodCat, eCodCenCus})
      if (antes == e->EditCodigo()) ConferirObrigatorio(*e);
  });
}

void tMovNovCon::ConferirObrigatorio(tEditFind& campo) {
  vConferindo = true;
  try {
    campo.IsValid();
  } catch (const tMeuErro&) {
    // The box told why and took the focus back.
  }
  vConferindo = false;
}

void tMovNovCon::AoMostrar() {
  pcPar->setCurrentWidget(tsEnt);
  pCon->setVisible(DireitoContrato(QStringLiteral("MovNovCon.InsNumCon")));
  DistribuirCompradores();
  if (codImo != 0) eCodDesImo->setText(QString::number(codImo));
  vValPorImo = ConverterMoeda(eValPorImo->text());
  pcPar->setTabVisible(pcPar->indexOf(tsBal), false);
  cbReaMen->setVisible(DireitoContrato(QStringLiteral("MovReaPar.ReaMen")));
  if (!eCodPlaCon->text().isEmpty()) PlanoContasMudou();
}

// codcli: "code" or "code|share" items; item k fills buyer row k, and
// codcli keeps only the first code.
void tMovNovCon::DistribuirCompradores() {
  const QStringList itens = codcli.split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (int k = 0; k < itens.size(); ++k) {
    if (k >= Clientes->Linhas().size()) Clientes->Inserir();
    const QStringList partes = itens[k].split(QLatin1Char('|'));
    QWidget* linha = Clientes->Linhas().at(k);
    Clientes->Campo(linha, QStringLiteral("eCodCli"))->setText(partes.at(0).trimmed());
    Clientes->Campo(linha, QStringLiteral("ePorCli"))
        ->setText(partes.size() > 1 ? partes.at(1).trimmed() : QStringLiteral("100"));
  }
  if (!itens.isEmpty()) codcli = itens.first().split(QLatin1Char('|')).first().trimmed();
}

void tMovNovCon::EntradaMudou(QWidget* linha) {
  const Decimal total = ArredondarValor(ConverterMoeda(Entradas->Campo(linha, QStringLiteral("eQuaPreEnt"))->text()) *
                                        ConverterMoeda(Entradas->Campo(linha, QStringLiteral("eValPreEnt"))->text()));
  Entradas->Campo(linha, QStringLiteral("eValTotEnt"))->setText(TextoMoeda(total));
  TotalizarEntradas();
}

// The entry total reads every entry row's total through tParEnt; a
// balloon has no total edit, so balloons never count.
void tMovNovCon::TotalizarEntradas() {
  Decimal soma;
  for (const tParEnt& p : ParEnt)
    if (p.vRefEdiTot) soma += ConverterMoeda(p.vRefEdiTot->text());
  eVlrTotEnt->setText(TextoMoeda(soma));
  TotalizarFinanciado();
}

void tMovNovCon::TotalizarParcelas() {
  Decimal soma;
  for (QWidget* l : Parcelas->Linhas())
    soma += ConverterMoeda(Parcelas->Campo(l, QStringLiteral("eQuaPre"))->text()) *
            ConverterMoeda(Parcelas->Campo(l, QStringLiteral("eValPre"))->text());
  eVlrTotPar->setText(TextoMoeda(ArredondarValor(soma)));
  TotalizarFinanciado();
}

void tMovNovCon::TotalizarFinanciado() {
  const Decimal financiado = ConverterMoeda(eVlrTotPar->text()) + ConverterMoeda(eVlrTotEnt->text());
  eVlrTotFin->setText(TextoMoeda(financiado));
  eVlrDif->setText(TextoMoeda(financiado - ConverterMoeda(eVlrTotImo->text())));
}

// Leaving a group's first due date: the base month is group 1's month; an
// invalid date there leaves it as it is.
void tMovNovCon::BaseDoPrimeiroGrupo() {
  const QDate d = DataDigitada(Parcelas->Campo(0, QStringLiteral("eDatVen"))->text());
  if (d.isValid()) eMesBas->setText(QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')));
}

// A known supplier fills the broker's name and percent; an unknown code
// leaves the row as it is.
void tMovNovCon::CorretorMudou(QWidget* linha) {
  const auto c = LerCorretorContrato(Corretores->Campo(linha, QStringLiteral("eCodFor"))->text());
  if (!c) return;
  Corretores->Campo(linha, QStringLiteral("eFor"))->setText(c->nome);
  Corretores->Campo(linha, QStringLiteral("ePor"))->setText(c->porcentagem);
}

void tMovNovCon::PorcentagemCorretorMudou(QWidget* linha) {
  const Decimal base = vValPorImo != Decimal() ? vValPorImo : ConverterMoeda(eVlrTotImo->text());
  const Decimal valor = ConverterMoeda(Corretores->Campo(linha, QStringLiteral("ePor"))->text()) * base / Decimal(100);
  Corretores->Campo(linha, QStringLiteral("eVlrPor"))->setText(valor.Formatar(2, true));
}

void tMovNovCon::PlanoContasMudou() {
  PreencherPorCodigo(QStringLiteral("PlaCon"), {QStringLiteral("CodSeq")}, {ePlaConCod, ePlaCon},
                     {QStringLiteral("cod"), QStringLiteral("PlaCon")}, {eCodPlaCon->text().trimmed()});
}
