#include "finance/receivables/cadrec.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <type_traits>

#include "business/grades_financeiro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "business/bloqueio_parcelas.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/ordem_colunas.h"
#include "foundation/ui/conjuntos_formulario.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcombobox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbmemo.h"
#include "foundation/ui/dbradiogroup.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_cadrec.h"

namespace {

// The instalment grid: field, title, width, format; the rest is hidden.
struct ColunaParcelaRec {
  const char* campo;
  const char* titulo;
  int largura;
  const char* formato;
};

const ColunaParcelaRec kColunasParcelaRec[] = {
    {"NumPar", "Núm", 5, ""},          {"DatVen", "Vencimento", 10, "dd/mm/yyyy"},
    {"VlrPag", "Valor", 10, "0.00"},   {"VlrDif", "Diferença", 10, "0.00"},
    {"VlrLiq", "Valor Líquido", 10, "0.00"}, {"DatPag", "Pagamento", 10, "dd/mm/yyyy"},
    {"Situacao", "Situação", 6, ""},   {"ForPag", "Forma Pgto", 8, ""},
};

// How a received instalment was settled (`CodForPag`); other codes show nothing.
QString FormaPagamentoParcelaRec(int codForPag) {
  switch (codForPag) {
    case 1: return QStringLiteral("Ch/Cart");
    case 2: return QStringLiteral("baixou");
    case 3: return QStringLiteral("conta");
    case 5: return QStringLiteral("ter pend");
    case 6: return QStringLiteral("ter quit");
    case 7: return QStringLiteral("adiant");
    default: return {};
  }
}

// The allocation grid: the account by its sequence and name, the amount,
// the date and the cost centre by its name; codes and keys hidden.
void PrepararRateioCadRec(TDataSet& t) {
  AdicionarNomesRateio(t);
  OrdenarColunasConjunto(t, {QStringLiteral("SeqPlaCon"), QStringLiteral("NomPlaCon")});
  ExibirColunas(t, {{QStringLiteral("SeqPlaCon"), QStringLiteral("Seqüenc"), 10},
                    {QStringLiteral("NomPlaCon"), QStringLiteral("Plano Conta"), 25},
                    {QStringLiteral("val"), QStringLiteral("Valor"), 10, QStringLiteral("0.00")},
                    {QStringLiteral("dat"), QStringLiteral("Data"), 10, QStringLiteral("dd/mm/yyyy")},
                    {QStringLiteral("NomCenCus"), QStringLiteral("Centro de Custo"), 20}});
}

// The events of the instalment: the event by its name, the value and the
// reason; codes and keys hidden.
void PrepararEventosCadRec(TDataSet& eventos) {
  eventos.AdicionarCampoCalculado(QStringLiteral("NomEve"), TFieldType::ftString, 40);
  eventos.OnCalcFields = [](TDataSet& ds) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select eve from evefin where cod = $1"),
                                      {ds.FieldByName(QStringLiteral("CodEveFin"))->AsInteger()});
    ds.FieldByName(QStringLiteral("NomEve"))->SetAsString(r.Linhas() > 0 ? TextoEm(r, 0, 0).trimmed() : QString());
  };
  OrdenarColunasConjunto(eventos, {QStringLiteral("NomEve")});
  ExibirColunas(eventos, {{QStringLiteral("NomEve"), QStringLiteral("Evento"), 25},
                          {QStringLiteral("ValEve"), QStringLiteral("Valor"), 10, QStringLiteral("#,##0.00")},
                          {QStringLiteral("MotEve"), QStringLiteral("Motivo"), 40}});
}

// The payment data grid: the cheques that paid the instalment (deposited or
// not, the same columns) or the bank-account entry.
void PrepararDadosPagamentoCadRec(TDataSet& cheques, TDataSet& depositados, TDataSet& conta) {
  for (TDataSet* ds : {&cheques, &depositados})
    ExibirColunas(*ds, {{QStringLiteral("ban"), QStringLiteral("Banco"), 15},
                        {QStringLiteral("age"), QStringLiteral("Agência"), 8},
                        {QStringLiteral("numcon"), QStringLiteral("Conta"), 12},
                        {QStringLiteral("ch"), QStringLiteral("Cheque"), 10},
                        {QStringLiteral("datpre"), QStringLiteral("Pré-Datado"), 10, QStringLiteral("dd/mm/yyyy")},
                        {QStringLiteral("vlr"), QStringLiteral("Valor"), 10, QStringLiteral("0.00")},
                        {QStringLiteral("concheque"), QStringLiteral("Con"), 4}});
  ExibirColunas(conta, {{QStringLiteral("codcc"), QStringLiteral("CC"), 6},
                        {QStringLiteral("ban"), QStringLiteral("Banco"), 15},
                        {QStringLiteral("age"), QStringLiteral("Agência"), 8},
                        {QStringLiteral("cc"), QStringLiteral("Conta"), 12},
                        {QStringLiteral("datlan"), QStringLiteral("Lançamento"), 10, QStringLiteral("dd/mm/yyyy")}});
}
}  // namespace

TcadRec::TcadRec(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = CriarConjuntoFormulario<Consulta>(this, "p");
  dsp = CriarFonteFormulario(this, "dsp", p);
  tParRec = CriarConjuntoFormulario<Tabela>(this, "tParRec", "ParRec");
  dsParRec = CriarFonteFormulario(this, "dsParRec", tParRec);
  AdicionarCamposParcela(*tParRec, FormaPagamentoParcelaRec);
  tDadCobRec = CriarConjuntoFormulario<Tabela>(this, "tDadCobRec", "DadCobRec");
  dsDadCobRec = CriarFonteFormulario(this, "dsDadCobRec", tDadCobRec);
  tMovEveFin = CriarConjuntoFormulario<Tabela>(this, "tMovEveFin", "MovEveFin");
  dsMovEveFin = CriarFonteFormulario(this, "dsMovEveFin", tMovEveFin);
  PrepararEventosCadRec(*tMovEveFin);
  tMovPlaCo = CriarConjuntoFormulario<Tabela>(this, "tMovPlaCo", "MovPlaCo");
  dsMovPlaCo = CriarFonteFormulario(this, "dsMovPlaCo", tMovPlaCo);
  PrepararRateioCadRec(*tMovPlaCo);
  qDadChe = CriarConjuntoFormulario<Consulta>(this, "qDadChe");
  qDadChRecDep = CriarConjuntoFormulario<Consulta>(this, "qDadChRecDep");
  qDadCC = CriarConjuntoFormulario<Consulta>(this, "qDadCC");
  dsDadPag = CriarFonteFormulario(this, "dsDadPag", nullptr);
  PrepararDadosPagamentoCadRec(*qDadChe, *qDadChRecDep, *qDadCC);
  for (TDataSet* ds : std::initializer_list<TDataSet*>{tParRec, tDadCobRec, tMovEveFin, tMovPlaCo, qDadChe, qDadChRecDep, qDadCC})
    ds->setTag(1);   // opened by the record shown

  Ui::TcadRec ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod; eCodCli = ui.eCodCli; eDoc = ui.eDoc; eDatEmi = ui.eDatEmi; eDatLan = ui.eDatLan;
  eCodCat = ui.eCodCat; eObs = ui.eObs; eFan = ui.eFan; eCat = ui.eCat;
  eBru = ui.eBru; ePag = ui.ePag; eDif = ui.eDif; eLiq = ui.eLiq; eForPag = ui.eForPag;
  btpagar = ui.btpagar; btReceberTodas = ui.btReceberTodas; btEst = ui.btEst; BitBtn7 = ui.BitBtn7;
  gPar = ui.gPar; bInsPar = ui.bInsPar; bAltPar = ui.bAltPar; bExcPar = ui.bExcPar; bGerPar = ui.bGerPar;
  pcPar = ui.pcPar; tsDadCob = ui.tsDadCob; tsDadPag = ui.tsDadPag; tsObs = ui.tsObs; tsEve = ui.tsEve;
  eDiaPro = ui.eDiaPro; eDiaBai = ui.eDiaBai; eTaxMenJur = ui.eTaxMenJur; eTaxMul = ui.eTaxMul;
  eCodForPag = ui.eCodForPag; eCar = ui.eCar; eValBlo = ui.eValBlo; rgPro = ui.rgPro; rgBai = ui.rgBai;
  cbEmiBlo = ui.cbEmiBlo; cbDisBlo = ui.cbDisBlo; cbCodMovRem = ui.cbCodMovRem; BitBtn1 = ui.BitBtn1;
  dbgDadPag = ui.dbgDadPag; mObs = ui.mObs; gEve = ui.gEve; spInsEve = ui.spInsEve; spExcEve = ui.spExcEve;
  pPlaCon = ui.pPlaCon; gPlaCon = ui.gPlaCon; bAltPlaCon = ui.bAltPlaCon;
  Receber1 = ui.Receber1; Estornar1 = ui.Estornar1; PlanodeContas1 = ui.PlanodeContas1;
  InserirPlanodeContas1 = ui.InserirPlanodeContas1; CarregarPedido1 = ui.CarregarPedido1;
  ReceberDuplicatas = ui.ReceberDuplicatas; ChequesdoPagar1 = ui.ChequesdoPagar1; Venda1 = ui.Venda1;
  CadastrodeCliente1 = ui.CadastrodeCliente1; Taxadetransferencia1 = ui.Taxadetransferencia1;
  ui.Cruzamentos1->menuAction()->setVisible(FormularioRegistrado(QStringLiteral("TmovCruCon")));
  GerarParcelas1 = ui.GerarParcelas1; AbatercomAdiantamento1 = ui.AbatercomAdiantamento1;
  MudardiadeVencimento1 = ui.MudardiadeVencimento1; MudarValor1 = ui.MudarValor1;
  InformardatadeProrrogao1 = ui.InformardatadeProrrogao1; AlterarDatadeVencimento1 = ui.AlterarDatadeVencimento1;
  DesfazerReparcelamento1 = ui.DesfazerReparcelamento1;
  lValBlo = ui.lValBlo;
  dbgDadPag->SetDataSource(dsDadPag);
  // The collection data are placed by hand: the page keeps room for all.
  tsDadCob->setMinimumHeight(tsDadCob->childrenRect().bottom() + 4);
  for (TDBRadioGroup* rg : {rgPro, rgBai}) {
    rg->SetItems({QStringLiteral("Não"), QStringLiteral("Sim")});
    rg->Values = {QStringLiteral("0"), QStringLiteral("1")};
    rg->SetColumns(2);
  }
  cbEmiBlo->SetItems({QStringLiteral("Banco emite"), QStringLiteral("Cliente emite"), QStringLiteral("Banco reemite"),
                      QStringLiteral("Banco não reemite")});
  cbDisBlo->SetItems({QStringLiteral("Banco"), QStringLiteral("Cliente")});
  cbCodMovRem->SetItems({QStringLiteral("01 = Entrada de Títulos"), QStringLiteral("02 = Pedido de Baixa"),
                         QStringLiteral("04 = Concessão de Abatimento"), QStringLiteral("05 = Cancelamento de Abatimento"),
                         QStringLiteral("06 = Alteração de Vencimento"), QStringLiteral("09 = Protestar"),
                         QStringLiteral("10 = Sustar Protesto e Baixar Título")});

  // Creation, in the order the register has always followed.
  nav->DeleteOnClickAlternativo = [this] { sbDelClick(true); };
  AbrirNoCodigo.clear();
  AbrirRecebendo = false;
  InserindoParcela = false;
  vPed = false;
  codCatPad_ = LerTabelaConfig(QStringLiteral("CodCatPad"), QStringLiteral("0"), 3).toInt();
  MontarConsultaPrincipal();
  LigarEventos();
  MontarManutencao(ui.Despesas1);
  MontarRelatorios();
  PrepararFormulario(*this);
  // Enter in the instalment grid is the grid's own, and Enter in the
  // observation of a receivable being inserted posts it (the shared handler
  // would move the focus to the next control).
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (enter && gPar->hasFocus()) {
      EnterNaGradeParcelas();
      tecla = 0;
      return;
    }
    if (enter && eObs->hasFocus() && p->State() == TDataSetState::dsInsert) {
      tecla = 0;
      p->Post();
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  Pg.pConfirmarAposUltimo = true;
  auto* Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, [this] {
    JaDeuMensagem = false;
    if (fechar) Close();
  });
  Timer1->start(100);
  AjustarPorModulo();
  eDatLan->setEnabled(VerificarPermissao(QStringLiteral("AltDatLan"), QStringLiteral("CadRec")));
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    PostarPendentes();
    SalvarEstadoFormulario(f, acao);
  };
}

void TcadRec::MontarConsultaPrincipal() {
  QString permitidas = CategoriasPermitidas;
  if (!permitidas.isEmpty() && codCatPad_ != 0 &&
      !permitidas.split(u',').contains(QString::number(codCatPad_)))
    permitidas += QLatin1Char(',') + QString::number(codCatPad_);
  QStringList condicoes;
  QList<int> categorias;
  for (const QString& c : permitidas.split(u',', Qt::SkipEmptyParts)) categorias << c.trimmed().toInt();
  if (!categorias.isEmpty()) {
    QStringList lista;
    for (int c : categorias) lista << QString::number(c);   // whole numbers only
    condicoes << QStringLiteral("codcat in (%1)").arg(lista.join(u','));
  }
  if (OpcoesReceber.OpcaoUltimasMilContas) condicoes << QStringLiteral("cod > (select max(cod)-1000 from receber)");
  p->SQL = {QStringLiteral("select * from receber")};
  if (!condicoes.isEmpty()) p->SQL << QStringLiteral("where ") + condicoes.join(QStringLiteral(" and "));
  p->SQL << QStringLiteral(" order by cod");
}

void TcadRec::LigarEventos() {
  p->AfterInsert = [this](TDataSet&) { AposInserirConta(); };
  p->BeforePost = [this](TDataSet&) { AntesDeGravarConta(); };
  p->BeforeEdit = [this](TDataSet&) {
    if (RecusarExportada(true)) throw tMeuErro(QStringLiteral("SemMensagem"));
  };
  p->AfterOpen = [this](TDataSet&) {
    if (TField* f = p->FindField(QStringLiteral("CodCli"))) f->OnValidate = [this](TField& c) { ConferirCliente(c); };
    for (const char* nome : {"CodCli", "Doc"})
      if (TField* f = p->FindField(QLatin1String(nome))) f->OnChange = [this](TField&) { ConferirDocumentoRepetido(); };
  };
  connect(dsp, &TDataSource::registroMudou, this, [this] { RegistroMudou(); });
  connect(dsp, &TDataSource::dadosMudaram, this, [this] { RegistroMudou(); });
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (campo && campo->FieldName().compare(QLatin1String("cod"), Qt::CaseInsensitive) != 0) MostrarDescricoes();
  });
  tParRec->AfterOpen = [this](TDataSet&) { PrepararParcelas(); };
  tParRec->BeforeInsert = [this](TDataSet&) {
    if (p->State() == TDataSetState::dsInsert) p->Post();
  };
  tParRec->OnNewRecord = [this](TDataSet& ds) { NovaParcela(ds); };
  // A paid instalment's guard decides on the row as stored: received at
  // another workstation while it was being typed, the edit is not written.
  tParRec->BeforePost = [this](TDataSet& ds) { RecusarEdicaoParcelaPaga(LadoParcelas::Receber, ds, CodigoParcela(), 1); };
  tParRec->AfterPost = [this](TDataSet&) { ParcelaGravada(); };
  tParRec->AfterDelete = [this](TDataSet&) { ParcelaGravada(); };
  connect(dsParRec, &TDataSource::registroMudou, this, [this] { AbrirDetalhesParcela(); });
  connect(dsParRec, &TDataSource::dadosMudaram, this, [this] { AbrirDetalhesParcela(); });
  connect(dsParRec, &TDataSource::estadoMudou, this, [this] { MostrarEstadoParcela(); });
  tDadCobRec->BeforeInsert = [this](TDataSet&) {
    if (tParRec->State() == TDataSetState::dsInsert) tParRec->Post();
  };
  tDadCobRec->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("CodParRec"))->SetAsInteger(static_cast<int>(CodigoParcela()));
  };
  tDadCobRec->AfterPost = [this](TDataSet&) { PropagarCobranca(); };
  connect(eCodForPag, &QLineEdit::textChanged, this, [this] { MostrarDescricoes(); });
  gPar->installEventFilter(this);

  connect(btpagar, &QPushButton::clicked, this, [this] { btpagarClick(true); });
  connect(btReceberTodas, &QPushButton::clicked, this, [this] { btReceberTodasClick(); });
  connect(btEst, &QPushButton::clicked, this, [this] { btEstClick(); });
  connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
  connect(bInsPar, &QPushButton::clicked, this, [this] { bInsParClick(); });
  connect(bAltPar, &QPushButton::clicked, this, [this] { bAltParClick(); });
  connect(bExcPar, &QPushButton::clicked, this, [this] { bExcParClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(spInsEve, &QPushButton::clicked, this, [this] { spInsEveClick(); });
  connect(spExcEve, &QPushButton::clicked, this, [this] { spExcEveClick(); });
  connect(bAltPlaCon, &QPushButton::clicked, this, [this] {
    if (RecusarExportada(false)) return;
    if (tParRec->Active() && tParRec->State() == TDataSetState::dsInsert) tParRec->Post();
    PlanodeContas1Click();
    btpagar->setFocus();
  });
  AoClicar(Receber1, [this] { btpagarClick(true); });
  AoClicar(Estornar1, [this] { btEstClick(); });
  AoClicar(PlanodeContas1, [this] { PlanodeContas1Click(); });
  AoClicar(InserirPlanodeContas1, [this] { InserirPlanodeContas1Click(); });
  AoClicar(CarregarPedido1, [this] { CarregarPedido1Click(); });
  AoClicar(ReceberDuplicatas, [this] { ReceberDuplicatasClick(); });
  AoClicar(ChequesdoPagar1, [this] { ChequesdoPagar1Click(); });
  AoClicar(Venda1, [this] { Venda1Click(); });
  AoClicar(CadastrodeCliente1, [this] { CadastrodeCliente1Click(); });
}

void TcadRec::AjustarPorModulo() {
  const tRegCliCad& m = RegCli.Cadastro[EmpresaAtual];
  auto existe = [](const char* classe) { return FormularioRegistrado(QLatin1String(classe)); };
  // A command whose form is not built yet stays hidden.  "Taxa de
  // transferência" is for the real-estate modules only.
  CadastrodeCliente1->setVisible(m.Loteamento && existe(m.Imobiliario() ? "tcadCli" : "tcadCliGen"));
  pcPar->setTabVisible(pcPar->indexOf(tsEve), m.Imobiliaria);
  ReceberDuplicatas->setVisible(m.MovRecCod && existe("tmovRecDup"));
  CarregarPedido1->setVisible(m.Vendas && existe("tMovLeiPedSai"));
  Taxadetransferencia1->setVisible(m.Imobiliario());
  BitBtn7->setVisible(existe("TRelRec"));
  PlanodeContas1->setVisible(existe("TMovPlaCon"));
  bAltPlaCon->setVisible(existe("TMovPlaCon"));
  ChequesdoPagar1->setVisible(existe("TmovCruCon"));
  Venda1->setVisible(existe("tcadPedSai"));
  bGerPar->setVisible(existe("TgerParcelas"));
  GerarParcelas1->setVisible(existe("TgerParcelas"));
  InformardatadeProrrogao1->setVisible(existe("TmovDatPro"));
  Despesas1->setVisible(existe("TmovDesAdi"));
  if (OpcoesReceber.OpcaoCategoriaFixa && codCatPad_ != 0) {
    eCodCat->setEnabled(false);
    eCat->setEnabled(false);
  }
}

void TcadRec::PrepararParcelas() {
  for (const auto& f : tParRec->Fields()) f->Visible = false;
  QStringList ordem;
  for (const ColunaParcelaRec& c : kColunasParcelaRec) ordem << QString::fromLatin1(c.campo);
  OrdenarColunasConjunto(*tParRec, ordem);
  for (const ColunaParcelaRec& c : kColunasParcelaRec) {
    TField* f = tParRec->FieldByName(QString::fromLatin1(c.campo));
    f->Visible = true;
    f->DisplayLabel = QString::fromUtf8(c.titulo);
    f->DisplayWidth = c.largura;
    if (*c.formato) f->DisplayFormat = QString::fromLatin1(c.formato);
  }
  if (OpcoesReceber.OpcaoParcelaAnterior) {
    TField* f = tParRec->FieldByName(QStringLiteral("NumParAdi"));
    f->Visible = true;
    f->DisplayLabel = QStringLiteral("ParAnt");
    f->DisplayWidth = 5;
  }
  tParRec->FieldByName(QStringLiteral("DatVen"))->Required = true;
  gPar->SetDataSource(nullptr);
  gPar->SetDataSource(dsParRec);
}

void TcadRec::FormShow() {
  fechar = false;
  RegistroMudou();
  const QString codigo = AbrirNoCodigo.section(u'|', 0, 0).trimmed();
  if (!codigo.isEmpty()) {
    if (Localizar(codigo.toInt()) && AbrirRecebendo) btpagarClick(false);
    return;
  }
  if (VerificarPermissao(QStringLiteral("NaoExiConAbr"), QStringLiteral("CadRec"))) {
    if (!tParRec->Active() || tParRec->IsEmpty()) return;
    tParRec->Last();
    TField* pag = tParRec->FieldByName(QStringLiteral("Pag"));
    if (pag->IsNull()) {
      // The edit reads the row again: received meanwhile, it stays as is.
      tParRec->Edit();
      if (pag->IsNull()) {
        pag->SetAsInteger(0);
        tParRec->Post();
      } else {
        tParRec->Cancel();
      }
    }
    if (pag->AsInteger() == 1) return;
    while (!tParRec->Bof() && tParRec->RecNo() > 1 && pag->AsInteger() == 0) tParRec->Prior();
    return;
  }
  BitBtn7Click();
}
