#include "purchasing/entry/cpedent.h"

#include <QAction>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "business/boletos.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "purchasing/entry/financeiro_compra.h"
#include "purchasing/entry/formatos_compra.h"
#include "ui_cpedent.h"

namespace {
const QString kOrdemReferencia = QStringLiteral("order by mercador.codbar, mercador.codpad, mercador.codtam");

Consulta* NovaConsultaCompra(QObject* dono, const char* nome, TDataSource*& fonte) {
  auto* c = new Consulta(dono);
  c->setObjectName(QLatin1String(nome));
  c->SetConnection(Conexao);
  fonte = new TDataSource(dono);
  fonte->SetDataSet(c);
  return c;
}

void TituloCampo(TDataSet& ds, const char* campo, const QString& titulo, const QString& formato = {}) {
  if (TField* f = ds.FindField(QLatin1String(campo))) {
    f->DisplayLabel = titulo;
    if (!formato.isEmpty()) f->DisplayFormat = formato;
  }
}
// The record form brings its own "Ordem" menu: the item orders join it.
void JuntarMenuOrdem(QMenu* proprio, QMenu* dosItens) {
  auto* barra = qobject_cast<QMenuBar*>(proprio->parentWidget());
  if (!barra) return;
  for (QAction* a : barra->actions()) {
    QMenu* outro = a->menu();
    if (!outro || outro == proprio || QString(outro->title()).remove(u'&') != QStringLiteral("Ordem")) continue;
    outro->addMenu(dosItens);
    barra->removeAction(proprio->menuAction());
    return;
  }
}

void OcultarCampo(TDataSet& ds, const char* campo) {
  if (TField* f = ds.FindField(QLatin1String(campo))) f->Visible = false;
}
}  // namespace

tcadPedEnt::tcadPedEnt(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("PedEnt"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  qIte = NovaConsultaCompra(this, "qIte", dsIte);
  tParPed = NovaConsultaCompra(this, "tParPed", dsParPed);
  tImpPedEnt = NovaConsultaCompra(this, "tImpPedEnt", dsImpPedEnt);
  qTotImp = NovaConsultaCompra(this, "qTotImp", dsTotImp);

  Ui::tcadPedEnt ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  lBai = ui.lBai, lNomFor = ui.lNomFor, lNomCat = ui.lNomCat, lPra = ui.lPra, lValBru = ui.lValBru, lValImp = ui.lValImp;
  lValProImp = ui.lValProImp, lQua = ui.lQua, lValDesAdi = ui.lValDesAdi, iFoto = ui.iFoto;
  lCfo = ui.lCfo, lNumPed = ui.lNumPed;
  eDat = ui.eDat, eCodFor = ui.eCodFor, eNumNot = ui.eNumNot, eCodCat = ui.eCodCat, eCodCfo = ui.eCodCfo;
  eNumPed = ui.eNumPed;
  pIte = ui.pIte, pImp = ui.pImp, pPag = ui.pPag;
  bIns = ui.bIns, bAlt = ui.bAlt, bExc = ui.bExc, bInsImp = ui.bInsImp, bAltImp = ui.bAltImp, bExcImp = ui.bExcImp;
  bExcPar = ui.bExcPar, bReCriar = ui.bReCriar, bEstornar = ui.bEstornar, bImp = ui.bImp;
  Despesas1 = ui.Despesas1, Transporte1 = ui.Transporte1, CondicoesPagamento1 = ui.CondicoesPagamento1;
  GerarContasPagar1 = ui.GerarContasPagar1, EstornarFinanceiro1 = ui.EstornarFinanceiro1, PlanoContas1 = ui.PlanoContas1;
  AlterarCusto1 = ui.AlterarCusto1, AlterarValorVenda1 = ui.AlterarValorVenda1, GerarVenda1 = ui.GerarVenda1;
  BaixarPedido1 = ui.BaixarPedido1, EstornarPedido1 = ui.EstornarPedido1;
  ImprimirCompra1 = ui.ImprimirCompra1, ConfigCompra1 = ui.ConfigCompra1, EtiquetasMercadorias1 = ui.EtiquetasMercadorias1;
  Velinto1 = ui.Velinto1;
  Voziv1 = ui.Voziv1;
  PrepararMenuFinanceiro(new QWidget(this));
  PrepararImportacoes();
  gIte = ui.gIte, gPar = ui.gPar, gImp = ui.gImp, gTotImp = ui.gTotImp, DBGrid1 = ui.DBGrid1;
  eLoc = ui.eLoc;
  Foto1 = ui.Foto1, Fornecedor1 = ui.Fornecedor1, Insercao1 = ui.Insercao1, Referencia1 = ui.Referencia1;
  Descricao1 = ui.Descricao1, AlterarImposto1 = ui.AlterarImposto1, ExcluirTodas1 = ui.ExcluirTodas1;
  ExibirRecados1 = ui.ExibirRecados1, Fechar1 = ui.Fechar1;
  gIte->SetDataSource(dsIte);
  gPar->SetDataSource(dsParPed);
  gImp->SetDataSource(dsImpPedEnt);
  gTotImp->SetDataSource(dsTotImp);
  // The panels share the window's height: their grids scroll.
  for (TDBGrid* g : {gIte, gPar, gImp, gTotImp}) g->setMinimumSize(120, 60);
  lCfo->setVisible(false);
  eCodCfo->setVisible(false);
  // Their forms belong to other subsystems: shown once registered.
  ExcluirTodas1->setVisible(FormularioRegistrado(QStringLiteral("tcadReqMat")));
  ExibirRecados1->setVisible(FormularioRegistrado(QStringLiteral("trelRecado")));

  LerConfiguracoes();
  PrepararConsultas();
  PrepararColunasItens();
  p->OnNewRecord = [this](TDataSet&) { NovaCompra(); };
  p->BeforeEdit = [this](TDataSet&) { AntesDeEditar(); };
  p->BeforePost = [this](TDataSet&) { AntesDeGravar(); };
  p->AfterPost = [this](TDataSet&) { DepoisDeGravar(); };
  p->AfterScroll = [this](TDataSet&) { MostrarCabecalho(); };
  p->AfterCancel = [this](TDataSet&) { MostrarCabecalho(); };
  qIte->OnCalcFields = [this](TDataSet&) { CalcularItem(); };
  tParPed->AfterOpen = [](TDataSet& d) {
    TituloCampo(d, "dat", QStringLiteral("Vencimento"));
    TituloCampo(d, "val", QStringLiteral("Valor"), QStringLiteral("0.00"));
    TituloCampo(d, "tipo", QStringLiteral("Tipo"));
    TituloCampo(d, "codcat", QStringLiteral("Categoria"));
    OcultarCampo(d, "cod");
    OcultarCampo(d, "tip");
    if (!CodCatParPed) OcultarCampo(d, "codcat");
  };
  tImpPedEnt->AfterOpen = [](TDataSet& d) {
    TituloCampo(d, "imp", QStringLiteral("Imposto"));
    TituloCampo(d, "ali", QStringLiteral("Alíquota"), QStringLiteral("00.00"));
    TituloCampo(d, "valimp", QStringLiteral("Valor"), QStringLiteral("00.00"));
    TituloCampo(d, "bascal", QStringLiteral("BC"), QStringLiteral("00.00"));
    TituloCampo(d, "codsittri", QStringLiteral("CST"), QStringLiteral("00"));
    TituloCampo(d, "coditepedent", QStringLiteral("Cód. Item"));
    TituloCampo(d, "codimp", QStringLiteral("Cód. Imp."));
    TituloCampo(d, "porbascal", QStringLiteral("%BC"), QStringLiteral("00.00"));
    OcultarCampo(d, "cod");
  };
  qTotImp->AfterOpen = [](TDataSet& d) {
    TituloCampo(d, "imp", QStringLiteral("Imposto"));
    TituloCampo(d, "val", QStringLiteral("Valor"), QStringLiteral("00.00"));
    OcultarCampo(d, "codpedent");
  };
  qIte->AfterOpen = [this](TDataSet& d) {
    TituloCampo(d, "codbar", QStringLiteral("Cód.Barras"));
    TituloCampo(d, "mer", QStringLiteral("Mercadoria"));
    TituloCampo(d, "uni", QStringLiteral("Und"));
    TituloCampo(d, "qua", QStringLiteral("Qtde"), FormatoExibicaoCompra(vForQua));
    TituloCampo(d, "val", QStringLiteral("Vlr Unitário"), FormatoExibicaoCompra(vForVal));
    TituloCampo(d, "ValTot", QStringLiteral("Vlr Total"), QStringLiteral("#,##0.00"));
    TituloCampo(d, "codpad", QStringLiteral("Cód."));
    TituloCampo(d, "padmer", QStringLiteral("Cor/Padrão"));
    TituloCampo(d, "codtam", QStringLiteral("Tam"));
    TituloCampo(d, "unicom", QStringLiteral("Und Forn."));
    TituloCampo(d, "fatconuni", QStringLiteral("Fat.Conv."));
    TituloCampo(d, "QuaComCalc", QStringLiteral("Qtde Forn."), QStringLiteral("0.00"));
    TituloCampo(d, "ValUniCom", QStringLiteral("Vlr Unit. Forn."), QStringLiteral("#,##0.00"));
    TituloCampo(d, "desfor", QStringLiteral("Descrição Forn."));
    TituloCampo(d, "PerVarFatCon", QStringLiteral("%Variação Fat.Conv."), QStringLiteral("0.00"));
    TituloCampo(d, "FatConUniRea", QStringLiteral("Fat.Conv.Uni.Rea"), QStringLiteral("0.000"));
    for (const char* c : {"cod", "codped", "codmer", "coditereqmat", "oricon", "codsecmer", "quacom", "exportou", "numlot",
                          "valcus", "coditeordcom"})
      OcultarCampo(d, c);
    if (!RegCli.Cadastro[EmpresaAtual].CadMer_Padrao) {
      OcultarCampo(d, "codpad");
      OcultarCampo(d, "padmer");
    }
    if (!RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho) OcultarCampo(d, "codtam");
    AplicarColunasItens();
  };
  qIte->AfterScroll = [this](TDataSet&) { AbrirDetalhes(); };

  connect(bIns, &QPushButton::clicked, this, [this] { InserirItens(); });
  connect(bAlt, &QPushButton::clicked, this, [this] { AlterarItem(); });
  connect(bExc, &QPushButton::clicked, this, [this] { ExcluirItem(); });
  connect(bInsImp, &QPushButton::clicked, this, [this] { InserirImposto(); });
  connect(bAltImp, &QPushButton::clicked, this, [this] { AlterarImposto(); });
  connect(bExcImp, &QPushButton::clicked, this, [this] { ExcluirImposto(); });
  connect(bExcPar, &QPushButton::clicked, this, [this] { ExcluirParcela(); });
  gIte->installEventFilter(this);
  for (QAction* a : {Insercao1, Referencia1, Descricao1})
    connect(a, &QAction::triggered, this, [this, a] { OrdenarItens(a); });
  connect(Fornecedor1, &QAction::triggered, this, [this] { AbrirFornecedor(); });
  connect(Foto1, &QAction::triggered, this, [this] { AtualizarFoto(); });
  AoClicar(Fechar1, [this] { Close(); });
  connect(ExibirRecados1, &QAction::triggered, this, [this] { ExibirRecados(); });
  connect(AlterarImposto1, &QAction::triggered, this, [this] { AlterarIpi(); });
  connect(ExcluirTodas1, &QAction::triggered, this, [this] { ExcluirRequisicoesMateriais(); });
  connect(eLoc, &QLineEdit::returnPressed, this, [this] { Localizar(); });
  nav->DeleteOnClickAlternativo = [this] { ExcluirCompraAtual(); };

  // Only the tax panel's users see it.
  pImp->setVisible(VerificarPermissao(QStringLiteral("ExiImp"), QStringLiteral("CadPedEnt")));
  CriarCamposUsuario();
  if (LerTabelaConfig(QStringLiteral("SepDocEmp"), QStringLiteral("0")) == QStringLiteral("1") && CategoriaAtual > 0) {
    p->SetFilter(QStringLiteral("CodCat=") + QString::number(CategoriaAtual));
    p->SetFiltered(true);
    eCodCat->setEnabled(false);
  }
  if (LerTabelaConfig(QStringLiteral("EntradaMateriais"), QStringLiteral("0")) == QStringLiteral("1")) {
    setWindowTitle(QStringLiteral("Entrada de Materiais"));
    pPag->setVisible(false);
    pIte->setTitle(QStringLiteral("Produtos da Entrada de Materiais"));
    eCodCat->setReadOnly(true);
    lNumPed->setVisible(false);
    eNumPed->setVisible(false);
  }
  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad, false);
  PrepararFormulario(*this);
  JuntarMenuOrdem(ui.Ordem1, ui.DosItens1);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  relogio_ = new QTimer(this);
  relogio_->setInterval(300);
  connect(relogio_, &QTimer::timeout, this, [this] { AtualizarMenuAlterar(); });
  relogio_->start();
  PrepararImpressao();
  MostrarCabecalho();
}

tcadPedEnt::~tcadPedEnt() = default;

void tcadPedEnt::LerConfiguracoes() {
  vForQua = FormatoCompra(LerTabelaConfig(QStringLiteral("ForQuaCom"), QStringLiteral("6.2")));
  vForVal = FormatoCompra(LerTabelaConfig(QStringLiteral("ForValCom"), QStringLiteral("6.2")));
  vLatLei = LatenciaLeitorConfigurada();
  const QString secao = objectName() + QStringLiteral(".InsPro.") + Pg.gCodUsuario;
  vLefInsPro = PosicaoDialogoCompra(LerValorIni(QStringLiteral("\\ini\\telas.ini"), secao, QStringLiteral("LefInsPro"), "0"));
  vTopInsPro = PosicaoDialogoCompra(LerValorIni(QStringLiteral("\\ini\\telas.ini"), secao, QStringLiteral("TopInsPro"), "0"));
}

void tcadPedEnt::PrepararConsultas() {
  sqlIte = QStringLiteral(
      "select itepeden.*, mercador.codbar, mercador.mer, mercador.uni, mercador.codpad, mercador.codtam, "
      "mercador.unicom, mercador.fatconuni, mercador.desfor, mercador.codsecmer, Padmer.PadMer "
      "from itepeden left join mercador on itepeden.codmer=mercador.cod "
      "left join PadMer on padMer.cod = mercador.codpad where itepeden.codped=:cod /*o*/");
  qIte->SQL = QStringList{QString(sqlIte).replace(QStringLiteral("/*o*/"), kOrdemReferencia)};
  for (const char* c : {"ValTot", "ValUniCom", "FatConUniRea", "PerVarFatCon"})
    qIte->AdicionarCampoCalculado(QLatin1String(c), TFieldType::ftNumeric);
  qIte->AdicionarCampoCalculado(QStringLiteral("QuaComCalc"), TFieldType::ftNumeric);
  tParPed->SQL = QStringList{QStringLiteral(
      "select cod, dat, val, tip, codcat, case when tip = 'C' then 'Compra' else 'Frete' end as tipo from parped "
      "where codped = :cod and (tip = 'C' or tip = 'F') order by dat, cod")};
  tImpPedEnt->SQL = QStringList{QStringLiteral(
      "select imposto.imp, r.ali, r.valimp, r.bascal, r.codsittri, r.coditepedent, r.codimp, r.porbascal, r.cod "
      "from imppeden r left join imposto on imposto.cod = r.codimp where r.coditepedent = :cod "
      "order by r.coditepedent, r.codimp")};
  vqTotImp = QStringLiteral(
      "select imposto.imp, sum(imppeden.valimp) as Val, pedent.cod as CodPedEnt from imppeden "
      "left join itepeden on itepeden.cod=imppeden.coditepedent left join pedent on pedent.cod=itepeden.codped "
      "left join imposto on imposto.cod=imppeden.codimp where pedent.cod=:codcom group by imposto.imp, pedent.cod");
  qTotImp->SQL = QStringList{vqTotImp};
  // The form's set-up opens its data sets: no purchase yet.
  qIte->SetParam(QStringLiteral("cod"), 0);
  tParPed->SetParam(QStringLiteral("cod"), 0);
  tImpPedEnt->SetParam(QStringLiteral("cod"), 0);
  qTotImp->SetParam(QStringLiteral("codcom"), 0);
}

int tcadPedEnt::CodigoAtual() const {
  if (!p->Active() || p->IsEmpty()) return 0;
  return p->FieldByName(QStringLiteral("cod"))->AsInteger();
}

int tcadPedEnt::ItemAtual() const {
  if (!qIte->Active() || qIte->IsEmpty()) return 0;
  return qIte->FieldByName(QStringLiteral("cod"))->AsInteger();
}

void tcadPedEnt::NovaCompra() {
  p->FieldByName(QStringLiteral("Dat"))->SetAsDateTime(QDateTime(Relogio::Agora().date(), QTime()));
  p->FieldByName(QStringLiteral("bai"))->SetAsInteger(0);
  if (CategoriaAtual > 0) p->FieldByName(QStringLiteral("CodCat"))->SetAsInteger(CategoriaAtual);
}

// The header's displays, the item list and the instalments of the
// purchase shown.
void tcadPedEnt::MostrarCabecalho() {
  const int cod = CodigoAtual();
  const bool baixada = cod > 0 && p->FieldByName(QStringLiteral("bai"))->AsInteger() == 1;
  lBai->setVisible(baixada);
  BaixarPedido1->setEnabled(cod > 0 && !baixada);
  EstornarPedido1->setEnabled(baixada);
  if (cod != codpedatu) {
    vEstFin = false;
    codpedatu = cod;
    AbrirItens();
  }
  // The supplier's and the company's names beside their codes.
  const auto nome = [this](const char* campo, const QString& sql) {
    const TField* f = p->Active() && !p->IsEmpty() ? p->FieldByName(QLatin1String(campo)) : nullptr;
    return f && !f->IsNull() ? TextoEm(ExecutarMeu(sql, {f->AsInteger()}), 0, 0).trimmed() : QString();
  };
  lNomFor->setText(nome("CodFor", QStringLiteral("select coalesce(fan, '') from forneced where cod = $1")));
  lNomCat->setText(nome("CodCat", QStringLiteral("select coalesce(cat, '') from categori where cod = $1")));
  tParPed->Close();
  tParPed->SetParam(QStringLiteral("cod"), cod);
  tParPed->Open();
  const QDate data = cod > 0 ? p->FieldByName(QStringLiteral("Dat"))->AsDateTime().date() : QDate();
  QString prazos = cod > 0 ? CalcularPrazosVencimentos(QString(), tParPed, data) : QString();
  lPra->setText(prazos.isEmpty() ? QString() : prazos + QStringLiteral(" dias"));
  RefazerTotalCabecalho();
  AtualizarTotaisImpostos();
}

void tcadPedEnt::RefazerTotalCabecalho() {
  const int cod = CodigoAtual();
  auto valor = [&](const char* campo) {
    return cod > 0 ? p->FieldByName(QLatin1String(campo))->AsCurrency() : Decimal();
  };
  lValBru->setText(valor("ValBru").Formatar(2));
  lValImp->setText(valor("ValImp").Formatar(2));
  lValDesAdi->setText(valor("ValDesAdi").Formatar(2));
  lValProImp->setText(ValorLiquidoCompra(valor("ValBru"), valor("ValImp"), valor("ValFre"), valor("valdes"),
                                         valor("ValDesAdi"))
                          .Formatar(2));
  lQua->setText(FormatarNumeroCompra(QStringLiteral("%5n"),
                                     DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(sum(qua), 0) from itepeden "
                                                                          "where codped = $1"), {cod}), 0, 0)));
}

void tcadPedEnt::AbrirItens(int posicionarEm) {
  qIte->Close();
  CarregarImpostosItens(CodigoAtual());
  qIte->SetParam(QStringLiteral("cod"), CodigoAtual());
  qIte->Open();
  if (posicionarEm > 0) qIte->Locate(QStringLiteral("cod"), posicionarEm);
  AbrirDetalhes();
}

// The conversion to the supplier's unit and the item's total.
void tcadPedEnt::CalcularItem() {
  PreencherImpostosItem();
  ConversaoItemCompra c;
  c.Qua = qIte->FieldByName(QStringLiteral("qua"))->AsCurrency();
  c.Val = qIte->FieldByName(QStringLiteral("val"))->AsCurrency();
  c.FatConUni = qIte->FieldByName(QStringLiteral("fatconuni"))->AsCurrency();
  const TField* quaCom = qIte->FieldByName(QStringLiteral("quacom"));
  if (!quaCom->IsNull()) c.QuaComGravada = quaCom->AsCurrency();
  CalcularConversaoCompra(c);
  auto por = [&](const char* campo, const std::optional<Decimal>& v) {
    TField* f = qIte->FieldByName(QLatin1String(campo));
    if (v) f->SetAsCurrency(*v);
    else f->Clear();
  };
  por("ValTot", c.ValTot);
  por("ValUniCom", c.ValUniCom);
  por("FatConUniRea", c.FatConUniRea);
  por("PerVarFatCon", c.PerVarFatCon);
  por("QuaComCalc", c.QuaCom);
}

void tcadPedEnt::AbrirDetalhes() {
  tImpPedEnt->Close();
  tImpPedEnt->SetParam(QStringLiteral("cod"), ItemAtual());
  tImpPedEnt->Open();
  if (Foto1->isChecked()) AtualizarFoto();
}

void tcadPedEnt::AtualizarTotaisImpostos() {
  qTotImp->Close();
  qTotImp->SQL = QStringList{vqTotImp};
  qTotImp->SetParam(QStringLiteral("codcom"), CodigoAtual());
  qTotImp->Open();
}

void tcadPedEnt::OrdenarItens(QAction* item) {
  static const QMap<QString, QString> ordens{
      {QStringLiteral("Insercao1"), QStringLiteral("order by itepeden.cod")},
      {QStringLiteral("Referencia1"), QStringLiteral("order by codbar, codpad, codtam")},
      {QStringLiteral("Descricao1"), QStringLiteral("order by mer, codpad, codtam")}};
  for (QAction* a : {Insercao1, Referencia1, Descricao1}) a->setChecked(a == item);
  qIte->Close();
  qIte->SQL = QStringList{QString(sqlIte).replace(QStringLiteral("/*o*/"), ordens.value(item->objectName()))};
  AbrirItens();
}

// The guards of the header, in order, and the snapshot of its values.
void tcadPedEnt::AntesDeEditar() {
  CompraGuardada c{p->FieldByName(QStringLiteral("Dat"))->AsDateTime().date(),
                   p->FieldByName(QStringLiteral("bai"))->AsInteger(),
                   p->FindField(QStringLiteral("exportou")) ? p->FieldByName(QStringLiteral("exportou"))->AsInteger() : 0};
  if (!CabecalhoCompraEditavel(c, vEstFin)) throw tMeuErro(QStringLiteral("SemMensagem"));
  instantaneo_.clear();
  for (const auto& f : p->Fields()) instantaneo_.insert(f->FieldName(), f->AsString());
}

// A supplier invoice already entered: a notice for users with
// "CadPedEnt.InsComDup", a refusal for the others (new purchases only).
void tcadPedEnt::AntesDeGravar() {
  const bool nova = p->State() == TDataSetState::dsInsert;
  const TField* codFor = p->FieldByName(QStringLiteral("CodFor"));
  const QString numNot = p->FieldByName(QStringLiteral("NumNot"))->AsString().trimmed();
  if (nova && !codFor->IsNull() && !numNot.isEmpty() &&
      NotaCompraJaLancada(codFor->AsInteger(), numNot, nova ? 0 : CodigoAtual())) {
    if (!VerificarPermissao(QStringLiteral("InsComDup"), QStringLiteral("CadPedEnt"), QStringLiteral("Compra já lançada")))
      throw tMeuErro(QStringLiteral("SemMensagem"));
    ExibirMensagem(QStringLiteral("Compra já lançada"), QStringLiteral("Essa compra já foi lançada, verifique se está correto"),
                   4, 1);
  }
  if (!codFor->IsNull())
    p->FieldByName(QStringLiteral("CodCfo"))
        ->SetAsString(TextoEm(ExecutarMeu(QStringLiteral("select coalesce(to_jsonb(f) ->> 'codcfo', '') from forneced f "
                                                         "where cod = $1"), {codFor->AsInteger()}), 0, 0)
                          .left(4));
  if (p->FieldByName(QStringLiteral("bai"))->IsNull()) p->FieldByName(QStringLiteral("bai"))->SetAsInteger(0);
}

// One log row per header field changed since editing began.
void tcadPedEnt::DepoisDeGravar() {
  if (registrarAlteracoes_ && !instantaneo_.isEmpty()) {
    const QString cod = QString::number(CodigoAtual());
    bool primeiro = true;
    for (const auto& f : p->Fields()) {
      if (primeiro) { primeiro = false; continue; }
      const auto antes = instantaneo_.constFind(f->FieldName());
      if (antes == instantaneo_.cend() || antes.value() == f->AsString()) continue;
      RegistrarLogOperacao(QStringLiteral("PedEnt"), cod, QStringLiteral("Alteração"), f->FieldName(), QString(),
                           QStringLiteral("Valor Anterior = ") + antes.value());
    }
  }
  instantaneo_.clear();
  codpedatu = -1;
  MostrarCabecalho();
}

void tcadPedEnt::showEvent(QShowEvent* e) {
  TForm::showEvent(e);
  if (AbrirNoCodigo.isEmpty()) return;
  p->Locate(QStringLiteral("cod"), AbrirNoCodigo.toInt());
  AbrirNoCodigo.clear();
  MostrarCabecalho();
}

void tcadPedEnt::closeEvent(QCloseEvent* e) {
  relogio_->stop();
  GuardarLargurasItens();
  TForm::closeEvent(e);
}

// Entering the item list of a purchase being inserted starts the item
// entry at once.
bool tcadPedEnt::eventFilter(QObject* objeto, QEvent* evento) {
  // Only a person's entering counts: focus given back after a message
  // (a refused header) must not start the entry again.
  const auto entrou = [evento] {
    if (evento->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason r = static_cast<QFocusEvent*>(evento)->reason();
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
           r == Qt::ShortcutFocusReason;
  };
  if (objeto == gIte && entrou() && p->State() == TDataSetState::dsInsert)
    QTimer::singleShot(0, this, [this] {
      if (p->State() == TDataSetState::dsInsert) InserirItens();
    });
  return TForm::eventFilter(objeto, evento);
}

void tcadPedEnt::ExcluirParcela() {
  const int cod = CodigoAtual();
  if (cod == 0 || !tParPed->Active() || tParPed->IsEmpty()) return;
  if (!ParcelasCompraEditaveis(cod)) return;
  if (!ExcluirParcelaCompra(cod, tParPed->FieldByName(QStringLiteral("cod"))->AsInteger()) &&
      !UltimaMensagemErro.isEmpty())
    ExibirMensagem(QStringLiteral("Erro desconhecido"), UltimaMensagemErro, 1, 1);
  MostrarCabecalho();
}

void tcadPedEnt::AtualizarMenuAlterar() {
  if (Conexao && Conexao->InTransaction()) return;
  const bool repouso = !p->Editando();
  for (QAction* a : MainMenu1->findChildren<QAction*>()) {
    if (a->text() != QStringLiteral("Alterar")) continue;
    a->setEnabled(repouso);
    a->setShortcut(repouso ? QKeySequence(QStringLiteral("Ctrl+Return")) : QKeySequence());
  }
}

void tcadPedEnt::Localizar() {
  const QString texto = eLoc->text().trimmed();
  bool ok = false;
  const int cod = texto.toInt(&ok);
  if (ok) p->Locate(QStringLiteral("cod"), cod);
  eLoc->setFocus();
}

void tcadPedEnt::AbrirFornecedor() {
  if (CodigoAtual() == 0) return;
  Pg.gAbrirQuem = QStringLiteral("forneced");
  Pg.gCampoProcurado = QStringLiteral("cod");
  Pg.gValorProcurado = p->FieldByName(QStringLiteral("CodFor"))->AsString();
  Pg.gFechouCadastro = false;
  Pg.gTentouAbrir = false;
}

// The notes form belongs to the sales reports: reached by its class name,
// its entry field set before it shows.
void tcadPedEnt::ExibirRecados() {
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("trelRecado")));
  if (!f) return;
  if (auto* codigo = f->findChild<QLineEdit*>(QStringLiteral("eCodPedEnt")))
    codigo->setText(CodigoAtual() > 0 ? QString::number(CodigoAtual()) : QString());
  f->ShowModal();
}

void tcadPedEnt::AtualizarFoto() {
  const QString ref = ItemAtual() > 0 ? qIte->FieldByName(QStringLiteral("codbar"))->AsString().trimmed() : QString();
  const QImage imagem = Foto1->isChecked() && !ref.isEmpty() ? QImage(PastaImagens + u'/' + ref + QStringLiteral("_a.jpg"))
                                                              : QImage();
  iFoto->setVisible(!imagem.isNull());
  iFoto->setPixmap(imagem.isNull() ? QPixmap() : QPixmap::fromImage(imagem.scaledToWidth(200)));
}
