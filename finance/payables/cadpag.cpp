#include "finance/payables/cadpag.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <type_traits>

#include "business/grades_financeiro.h"
#include "business/sql_meu.h"
#include "finance/payables/relpagar.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/erros.h"
#include "business/bloqueio_parcelas.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/ordem_colunas.h"
#include "foundation/ui/colunas_grade.h"
#include "foundation/ui/conjuntos_formulario.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbmemo.h"
#include "foundation/ui/dbradiogroup.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_cadpag.h"

namespace {

// The allocation grid: the account by its sequence and name, the amount and
// the cost centre by its name; codes and keys hidden.
void PrepararRateioCadPag(TDataSet& t) {
  AdicionarNomesRateio(t);
  OrdenarColunasConjunto(t, {QStringLiteral("SeqPlaCon"), QStringLiteral("NomPlaCon")});
  ExibirColunas(t, {{QStringLiteral("SeqPlaCon"), QStringLiteral("Seqüenc"), 10},
                    {QStringLiteral("NomPlaCon"), QStringLiteral("Plano Conta"), 25},
                    {QStringLiteral("val"), QStringLiteral("Valor"), 10, QStringLiteral("0.00")},
                    {QStringLiteral("NomCenCus"), QStringLiteral("Centro de Custo"), 20}});
}

void PrepararLogCadPag(TDataSet& t) {
  ExibirColunas(t, {{QStringLiteral("dat"), QStringLiteral("Data"), 10, QStringLiteral("dd/mm/yyyy")},
                    {QStringLiteral("hor"), QStringLiteral("Horário"), 8},
                    {QStringLiteral("com"), QStringLiteral("Computador"), 12},
                    {QStringLiteral("usu"), QStringLiteral("Usuário"), 12},
                    {QStringLiteral("ope"), QStringLiteral("Operação"), 10},
                    {QStringLiteral("camalt"), QStringLiteral("Campo"), 15},
                    {QStringLiteral("conant"), QStringLiteral("Anterior"), 15},
                    {QStringLiteral("cod"), QStringLiteral("Cód"), 6}});
}
}  // namespace

TCadPag::TCadPag(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = CriarConjuntoFormulario<Consulta>(this, "p");
  dsp = CriarFonteFormulario(this, "dsp", p);
  tParPag = CriarConjuntoFormulario<Tabela>(this, "tParPag", "ParPag");
  dsParPag = CriarFonteFormulario(this, "dsParPag", tParPag);
  AdicionarCamposParcela(*tParPag);
  tDadCobPag = CriarConjuntoFormulario<Tabela>(this, "tDadCobPag", "DadCobPag");
  dsDadCobPag = CriarFonteFormulario(this, "dsDadCobPag", tDadCobPag);
  tMovPlaCo = CriarConjuntoFormulario<Tabela>(this, "tMovPlaCo", "MovPlaCo");
  dsMovPlaCo = CriarFonteFormulario(this, "dsMovPlaCo", tMovPlaCo);
  PrepararRateioCadPag(*tMovPlaCo);
  tLog = CriarConjuntoFormulario<Consulta>(this, "tLog");
  dsLog = CriarFonteFormulario(this, "dsLog", tLog);
  PrepararLogCadPag(*tLog);
  vqPlaCon = CriarConjuntoFormulario<Consulta>(this, "vqPlaCon");
  qDadPag = CriarConjuntoFormulario<Consulta>(this, "qDadPag");
  // The payment data read by their words, whichever of the queries is open.
  AjustarColunas(*qDadPag, {{QStringLiteral("cc"), QStringLiteral("CC")},
                            {QStringLiteral("codcc"), QStringLiteral("Cód.CC")},
                            {QStringLiteral("ban"), QStringLiteral("Banco")},
                            {QStringLiteral("age"), QStringLiteral("Agência")},
                            {QStringLiteral("conta"), QStringLiteral("Conta")},
                            {QStringLiteral("numcon"), QStringLiteral("Conta")},
                            {QStringLiteral("ch"), QStringLiteral("Cheque")},
                            {QStringLiteral("datpre"), QStringLiteral("Pré-Datado"), 0, QStringLiteral("dd/mm/yyyy")},
                            {QStringLiteral("vlr"), QStringLiteral("Valor"), 0, QStringLiteral("0.00")},
                            {QStringLiteral("con"), QStringLiteral("Con")},
                            {QStringLiteral("lancamento"), QStringLiteral("Lançamento")}});
  dsDadPag = CriarFonteFormulario(this, "dsDadPag", nullptr);
  for (TDataSet* ds : std::initializer_list<TDataSet*>{tParPag, tDadCobPag, tMovPlaCo, tLog, vqPlaCon, qDadPag})
    ds->setTag(1);   // opened by the record shown

  Ui::TCadPag ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod; eCodFor = ui.eCodFor; eDoc = ui.eDoc; eDatEmi = ui.eDatEmi; eDatLan = ui.eDatLan;
  eCodCat = ui.eCodCat; eObs = ui.eObs; eFor = ui.eFor; eCat = ui.eCat;
  eBru = ui.eBru; ePag = ui.ePag; eDif = ui.eDif; eLiq = ui.eLiq;
  btpagar = ui.btpagar; btParcelas = ui.btParcelas; btEst = ui.btEst; BitBtn7 = ui.BitBtn7;
  gPar = ui.gPar; SpeedButton2 = ui.SpeedButton2; SpeedButton3 = ui.SpeedButton3; SpeedButton1 = ui.SpeedButton1;
  pcPar = ui.pcPar; tsDadCob = ui.tsDadCob; tsDadPag = ui.tsDadPag; tsObs = ui.tsObs; tsLog = ui.tsLog;
  rgRecDup = ui.rgRecDup; cbExiChe = ui.cbExiChe; dbgDadPag = ui.dbgDadPag; mObs = ui.mObs; gLog = ui.gLog;
  gPlaCon = ui.gPlaCon; bAltPlaCon = ui.bAltPlaCon;
  Excluir1 = ui.Excluir1; Fechar1 = ui.Fechar1; PlanodeContas1 = ui.PlanodeContas1;
  dbgDadPag->SetDataSource(dsDadPag);
  rgRecDup->SetItems({QStringLiteral("Não"), QStringLiteral("Sim")});
  rgRecDup->Values = {QStringLiteral("0"), QStringLiteral("1")};
  rgRecDup->SetColumns(2);

  ObterLista();
  nav->DeleteOnClickAlternativo = [this] { sbDelClick(); };
  vqPlaCon->SQL = {QStringLiteral("select placon.codseq, movplaco.codmov from movplaco left join placon on "
                                  "placon.cod = movplaco.codplacon where tipmov = 2 order by codmov")};
  vqPlaCon->Open();
  MontarConsultaPrincipal();
  LigarEventos();
  MontarOperacoes();
  MontarEventos();
  MontarImpressaoParcela();
  MontarRelatorios();
  PrepararFormulario(*this);
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && gPar->hasFocus()) {
      EnterNaGradeParcelas();
      tecla = 0;
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  Pg.pConfirmarAposUltimo = true;
  auto* Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (fechar) Close();
  });
  Timer1->start(100);
  PlanodeContas1->setVisible(FormularioRegistrado(QStringLiteral("TMovPlaCon")));
  bAltPlaCon->setVisible(PlanodeContas1->isVisible());
  btParcelas->setVisible(FormularioRegistrado(QStringLiteral("TgerParcelas")));
  LiberarCamposCabecalho();
  vEstCom = false;
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    PostarPendentes();
    SalvarEstadoFormulario(f, acao);
  };
}

TCadPag::~TCadPag() {
  if (listaPropria_ && lista_) delete lista_.data();
}

TRelPagar* TCadPag::Lista() const { return lista_.data(); }

// The list its opener created into RelPagar, or one of its own (an opener
// that shows the register alone), freed with the register.
void TCadPag::ObterLista() {
  if (!RelPagar && FormularioRegistrado(QStringLiteral("TRelPagar"))) {
    RelPagar = qobject_cast<TRelPagar*>(CriarFormulario(QStringLiteral("TRelPagar")));
    listaPropria_ = RelPagar != nullptr;
  }
  lista_ = RelPagar;
  if (lista_) lista_->vCadPag = this;
}

void TCadPag::LigarEventos() {
  p->AfterInsert = [this](TDataSet&) { AposInserirConta(); };
  p->BeforeEdit = [this](TDataSet&) { AntesDeEditarConta(); };
  p->BeforeInsert = [this](TDataSet&) { novoCabecalho_ = true; };
  p->BeforePost = [this](TDataSet&) { AntesDeGravarConta(); };
  p->AfterPost = [this](TDataSet&) {
    const bool novo = novoCabecalho_;
    novoCabecalho_ = false;
    AposGravarConta(novo);
  };
  p->AfterCancel = [this](TDataSet&) {
    novoCabecalho_ = false;
    LiberarCamposCabecalho();
  };
  connect(dsp, &TDataSource::registroMudou, this, [this] { RegistroMudou(); });
  connect(dsp, &TDataSource::dadosMudaram, this, [this] { RegistroMudou(); });
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (campo && campo->FieldName().compare(QLatin1String("cod"), Qt::CaseInsensitive) != 0) MostrarDescricoes();
  });
  tParPag->BeforeInsert = [this](TDataSet&) {
    if (p->Editando()) p->Post();
    vUltAca = QStringLiteral("inserir");
  };
  tParPag->AfterOpen = [this](TDataSet&) { PrepararParcelas(); };
  tParPag->OnNewRecord = [this](TDataSet& ds) { NovaParcela(ds); };
  // The guards of a paid instalment decide on the row as stored: the edit
  // re-reads it before BeforeEdit, and the post reads it again (paid at
  // another workstation while it was being typed, its value would no
  // longer match what left the bank).
  tParPag->BeforeEdit = [this](TDataSet& ds) {
    const TField* pagaCampo = ds.FindField(QStringLiteral("Pag"));
    if (pagaCampo && pagaCampo->AsInteger() == 1) {
      ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Conta já paga"), 4, 1);
      throw tMeuErro(QStringLiteral("SemMensagem"));
    }
    vUltAca = QStringLiteral("alterar");
    arrAntParcela_.clear();
    for (const auto& f : ds.Fields()) arrAntParcela_ << f->AsString();
  };
  tParPag->BeforePost = [this](TDataSet& ds) { RecusarEdicaoParcelaPaga(LadoParcelas::Pagar, ds, CodigoParcela(), 4); };
  tParPag->AfterPost = [this](TDataSet&) {
    const bool novo = novaParcela_;
    novaParcela_ = false;
    ParcelaGravada(novo);
  };
  tParPag->AfterDelete = [this](TDataSet&) { ParcelaGravada(true); };
  connect(dsParPag, &TDataSource::registroMudou, this, [this] { AbrirDetalhesParcela(); });
  connect(dsParPag, &TDataSource::dadosMudaram, this, [this] { AbrirDetalhesParcela(); });
  connect(dsParPag, &TDataSource::estadoMudou, this, [this] { MostrarEstadoParcela(); });
  tDadCobPag->BeforeInsert = [this](TDataSet&) {
    if (tParPag->State() == TDataSetState::dsInsert) tParPag->Post();
  };
  tDadCobPag->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("codparpag"))->SetAsInteger(static_cast<int>(CodigoParcela()));
  };
  gPar->installEventFilter(this);
  connect(cbExiChe, &QCheckBox::toggled, this, [this] { MostrarEstadoParcela(); });

  connect(btpagar, &QPushButton::clicked, this, [this] { btpagarClick(); });
  connect(btParcelas, &QPushButton::clicked, this, [this] { btParcelasClick(); });
  connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
  connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
  connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(bAltPlaCon, &QPushButton::clicked, this, [this] {
    if (tParPag->Active() && tParPag->Editando()) tParPag->Post();
    PlanodeContas1Click();
    if (btpagar->isEnabled()) btpagar->setFocus();
  });
  AoClicar(Excluir1, [this] { sbDelClick(); });
  AoClicar(Fechar1, [this] { Close(); });
  AoClicar(PlanodeContas1, [this] { PlanodeContas1Click(); });
}

void TCadPag::FormShow() {
  fechar = false;
  RegistroMudou();
  const QString codigo = AbrirNoCodigo.trimmed();
  if (!codigo.isEmpty()) {
    // The payable asked for may be older than those the register lists.
    if (LocalizarEntreTodas(codigo.toInt()) && AbrirRecebendo) btpagarClick();
    return;
  }
  if (VerificarPermissao(QStringLiteral("NaoExiConAbr"), QStringLiteral("CadPag"))) {
    if (!tParPag->Active() || tParPag->IsEmpty()) return;
    tParPag->First();
    while (!tParPag->Eof() && tParPag->FieldByName(QStringLiteral("Pag"))->AsInteger() != 0) tParPag->Next();
    if (tParPag->Eof()) tParPag->Last();
    return;
  }
  // A user restricted to his accounts has no consultation: the list would
  // show him every payable.
  if (!vqLanCc.isEmpty()) return;
  BitBtn7Click();
}
