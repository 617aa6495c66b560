#include "masterdata/products/cadmer.h"

#include <QAction>
#include <QLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QEventLoop>
#include <QComboBox>
#include <QTableWidget>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <utility>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "business/colunas_grade.h"
#include "business/custo.h"
#include "business/secoes.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/registro_ativo.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/registro.h"
#include "foundation/ui/teclas_formulario.h"
#include "masterdata/prices/cadtabpre.h"
#include "masterdata/prices/movatuval.h"
#include "masterdata/prices/preco.h"
#include "masterdata/prices/tabela_preco.h"
#include "masterdata/products/campos_calculados.h"
#include "masterdata/products/conferencia_produto.h"
#include "masterdata/products/gravacao_variantes.h"
#include "masterdata/products/movcodbarlinha.h"
#include "masterdata/products/movinscodbar.h"
#include "masterdata/products/movinspadmer.h"
#include "masterdata/products/opcoes_produto.h"
#include "masterdata/products/operacoes_cadmer.h"
#include "masterdata/products/palavras_chave.h"
#include "masterdata/products/referencia_produto.h"
#include "masterdata/products/tamanhos_cores.h"
#include "masterdata/products/teclas_grade_variantes.h"
#include "masterdata/products/cadmer_apoio.h"
#include "ui_cadmer.h"
#include "business/quadro.h"

using namespace cadmer_apoio;

namespace {
// The product on screen was exported or labelled: its reference stays.
bool ReferenciaExportadaCadMer(const TDataSet& p) {
  if (!p.Active() || p.IsEmpty() || p.State() == TDataSetState::dsInsert) return false;
  const TField* exportado = p.FindField(QStringLiteral("ProExp"));
  return exportado && !exportado->IsNull() && exportado->AsInteger() == 1;
}

// The sections of the finished-product kinds as a filter: the product
// register takes them, the input register the others; none listed, no
// filter.
QString FiltroSecoesCadMer(bool produtos) {
  QStringList partes;
  for (int cod : SecoesProdutoAcabado) {
    if (cod < 0) break;
    partes << QStringLiteral("codsecmer %1 %2").arg(produtos ? QStringLiteral("=") : QStringLiteral("<>")).arg(cod);
  }
  if (partes.isEmpty()) return {};
  if (produtos) return QStringLiteral(" and (") + partes.join(QStringLiteral(" or ")) + u')';
  return QStringLiteral(" and ") + partes.join(QStringLiteral(" and "));
}

// A control's focus change runs an action: leaving the reference edit
// asks about its check digit, entering an empty size or colour grid of a
// new product fills it from the section.
class FocoCadMer : public QObject {
public:
  FocoCadMer(QEvent::Type tipo, std::function<void()> acao, QObject* pai)
      : QObject(pai), tipo_(tipo), acao_(std::move(acao)) {}
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == tipo_) acao_();
    return QObject::eventFilter(alvo, e);
  }

private:
  QEvent::Type tipo_;
  std::function<void()> acao_;
};

// A key that would change the reference of a product already exported or
// labelled is refused with its reason (the field is read-only then).
class RecusaReferenciaExportada : public QObject {
public:
  RecusaReferenciaExportada(tcadMer* form, QObject* pai) : QObject(pai), form_(form) {}
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !TeclaAlteraTexto(static_cast<QKeyEvent*>(e)) ||
        !ReferenciaExportadaCadMer(*form_->p))
      return QObject::eventFilter(alvo, e);
    RecusarSemAbandonarCadMer();
    return true;
  }

private:
  static void RecusarSemAbandonarCadMer() {
    ExibirMensagem(QStringLiteral("Não pode alterar esse campo"),
                   QStringLiteral("O produto já foi exportado ou já foi feito etiquetas, por isso não pode alterar a "
                                  "referência"),
                   1, 1);
  }
  tcadMer* form_;
};

}  // namespace

tcadMer::tcadMer(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("mercador"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  tTam = new TabelaMemoria(this);
  tTam->setObjectName(QStringLiteral("tTam"));
  dsTam = new TDataSource(this);
  dsTam->setObjectName(QStringLiteral("dsTam"));
  dsTam->SetDataSet(tTam);
  tPadMer = new TabelaMemoria(this);
  tPadMer->setObjectName(QStringLiteral("tPadMer"));
  dsPadMer = new TDataSource(this);
  dsPadMer->setObjectName(QStringLiteral("dsPadMer"));
  dsPadMer->SetDataSet(tPadMer);
  PrepararGrades();
  qCom = new Consulta(this);
  qCom->setObjectName(QStringLiteral("qCom"));
  dsCom = new TDataSource(this);
  dsCom->setObjectName(QStringLiteral("dsCom"));
  dsCom->SetDataSet(qCom);
  qPreQua = new Consulta(this);
  qPreQua->setObjectName(QStringLiteral("qPreQua"));
  dsPreQua = new TDataSource(this);
  dsPreQua->setObjectName(QStringLiteral("dsPreQua"));
  dsPreQua->SetDataSet(qPreQua);

  Ui::tcadMer ui;
  ui.setupUi(this);
  MainMenu1 = ui.MainMenu1;
  Lista1 = ui.Lista1;
  TabelasPrecos1 = ui.TabelasPrecos1;
  nav = ui.nav;
  DBGrid1 = ui.DBGrid1;
  DBGridTam = ui.DBGridTam;
  DBGridPad = ui.DBGridPad;
  pc = ui.pc;
  tsTamCor = ui.tsTamCor;
  tsTabPre = ui.tsTabPre;
  pTam = ui.pTam;
  pPad = ui.pPad;
  pOutCam = ui.pOutCam;
  lNomCam = ui.lNomCam;
  sg = ui.sg;
  sgIte = ui.sgIte;
  cbEscNomCam = ui.cbEscNomCam;
  cbNomCam = ui.cbNomCam;
  bInsTam = ui.bInsTam;
  bExcTam = ui.bExcTam;
  bInsPad = ui.bInsPad;
  bExcPad = ui.bExcPad;
  bInsTabPre = ui.bInsTabPre;
  CodigoBarrasGrade1 = ui.CodigoBarrasGrade1;
  CodigoBarrasLinha1 = ui.CodigoBarrasLinha1;
  Padrao1 = ui.Padrao1;
  Tamanho1 = ui.Tamanho1;
  PreencherEan131 = ui.PreencherEan131;
  AlterarValorVenda1 = ui.AlterarValorVenda1;
  TabelaPreco2 = ui.TabelaPreco2;
  Fechar1 = ui.Fechar1;

  vLucSobValVen = ModoLucroSobreVenda();
  LerFormatoCusto();
  PrepararCamposProduto();
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  pPad->setVisible(empresa.CadMer_Padrao);
  pTam->setVisible(empresa.CadMer_Tamanho);
  pOutCam->setVisible(empresa.CadMer_Padrao || empresa.CadMer_Tamanho);
  connect(cbEscNomCam, &QComboBox::currentIndexChanged, this, [this](int i) { EscolherOutroCampo(i); });
  // The bulk value update belongs to another part of the register.
  AlterarValorVenda1->setVisible(FormularioRegistrado(QStringLiteral("tmovValMer")));
  if (!empresa.CadMer_Padrao && !empresa.CadMer_Tamanho) pc->removeTab(pc->indexOf(tsTamCor));
  for (QWidget* aba : {tsTabPre, ui.tsCom, ui.tsPreQua, ui.tsFot}) pc->removeTab(pc->indexOf(aba));
  pc->setVisible(pc->count() > 0);   // the page control shows while a tab does

  // The grids are written only while the product is.
  auto seguirEdicao = [this] {
    const bool editando = p->Editando();
    dsTam->AutoEdit = dsPadMer->AutoEdit = editando;
    DBGridTam->SetReadOnly(!editando);
    DBGridPad->SetReadOnly(!editando);
    sgIte->setEditTriggers(OutroCampoEditavel() ? QAbstractItemView::AllEditTriggers
                                                : QAbstractItemView::NoEditTriggers);
    TravarReferenciaExportada();
  };
  connect(dsp, &TDataSource::estadoMudou, this, seguirEdicao);
  p->AfterScroll = [this](TDataSet&) {
    if (p->State() == TDataSetState::dsBrowse) CarregarGrades();
    TravarReferenciaExportada();
  };
  p->AfterOpen = [this](TDataSet&) { LigarCampos(); };
  p->BeforeEdit = [this](TDataSet&) { salvou = false; };
  p->AfterEdit = [this](TDataSet& ds) { vHisValCus = ds.FieldByName(QStringLiteral("ValCus"))->AsCurrency(); };
  p->BeforeInsert = [this](TDataSet&) { salvou = false; };
  p->OnNewRecord = [this](TDataSet&) { NovoProduto(); };
  p->BeforePost = [this](TDataSet&) { AntesPostar(); };
  p->AfterPost = [this](TDataSet&) { DepoisPostar(); };
  p->AfterCancel = [this](TDataSet&) { CarregarGrades(); };
  GravarEmTransacao(*p, {{}, [this](TDataSet&) { GravarVariantesPostagem(); }});
  AoClicar(TabelasPrecos1, [this] { MostrarTabelasPreco(); });
  AoClicar(CodigoBarrasGrade1, [this] { CodigoBarrasGradeClick(); });
  AoClicar(CodigoBarrasLinha1, [this] { CodigoBarrasLinhaClick(); });
  AoClicar(Padrao1, [this] { ExcluirCorClick(); });
  AoClicar(Tamanho1, [this] { ExcluirTamanhoClick(); });
  AoClicar(PreencherEan131, [this] { PreencherEan13Click(); });
  AoClicar(AlterarValorVenda1, [this] {
    if (!VerificarPermissao(QStringLiteral("MovAltVal"), vMerIns, QStringLiteral("Sem permissão"))) return;
    if (TForm* f = CriarFormulario(QStringLiteral("tmovValMer"))) {
      f->ShowModal();
      delete f;
    }
  });
  AoClicar(Fechar1, [this] { close(); });
  PrepararCompras();
  PrepararExibicao();
  PrepararFotos();
  LigarOperacoesRegistradas();
  LigarRelatoriosPlugin();
  ui.bFicTec->setVisible(ComposicaoDisponivel());
  connect(ui.bFicTec, &QPushButton::clicked, this, [this] { ComposicaoClick(); });
  PrepararEtiquetaAvulsa();
  AoClicar(TabelaPreco2, [this] { ImprimirTabelaPrecoClick(); });
  for (TDBGrid* g : {DBGridTam, DBGridPad}) InstalarTeclasGradeVariantes(g);
  // Enter belongs to the size and colour grids while they have the focus.
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if (TeclaEnter(tecla) && !estado)
      for (TDBGrid* g : {DBGridTam, DBGridPad})
        if (EnterGradeVariantes(g, ControleAtivo(f))) {
          tecla = 0;
          return;
        }
    TratarTeclasFormulario(f, tecla, estado);
  };
  DBGridTam->installEventFilter(new FocoCadMer(QEvent::FocusIn, [this] { EmprestarGradeSecao(true); }, DBGridTam));
  DBGridPad->installEventFilter(new FocoCadMer(QEvent::FocusIn, [this] { EmprestarGradeSecao(false); }, DBGridPad));
  connect(bInsTam, &QPushButton::clicked, this, [this] { InserirTamanhoClick(); });
  connect(bExcTam, &QPushButton::clicked, this, [this] { ExcluirTamanhoClick(); });
  connect(bInsPad, &QPushButton::clicked, this, [this] { InserirCorClick(); });
  connect(bExcPad, &QPushButton::clicked, this, [this] { ExcluirCorClick(); });
  connect(bInsTabPre, &QPushButton::clicked, this, [this] { InserirTabelaPrecoClick(); });
  ui.eCodBar->installEventFilter(new FocoCadMer(
      QEvent::FocusOut,
      [this] {
        if (!p->Editando()) return;
        const TField* cod = p->FieldByName(QStringLiteral("cod"));
        if (ExisteCodBar(TextoCampoCadMer(*p, "CodBar"), TextoCampoCadMer(*p, "CodPad"), QString(),
                         TextoCampoCadMer(*p, "CodTam"), cod->IsNull() ? 0 : cod->AsInteger()) == 0)
          ConferirDigitoReferencia();
      },
      ui.eCodBar));
  ui.eCodBar->installEventFilter(new RecusaReferenciaExportada(this, ui.eCodBar));

  OnShow = [this](TForm&) { AbrirLista(); };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    if (tabelaPreco_) {
      auto* tab = static_cast<TcadTabPre*>(tabelaPreco_);
      if (tab->tEst->Active() && tab->tEst->Editando()) tab->tEst->Post();
      GravarColunasGrade(tab, tab->DBGrid2);
    }
    SalvarEstadoFormulario(f, acao);
    if (RegCli.Cadastro[EmpresaAtual].Producao) AguardarRecalculoCusto();
  };
  // The costs changed here are recomputed once the register closes.
  if (empresa.Producao) AtivarRecalculoCusto(false);

  PrepararCadastroLista(*p, Lista1, DBGrid1, findChild<QWidget*>(QStringLiteral("pDad")));
  PrepararFormulario(*this);
  MostrarAbaFotosLembrada();
  LigarCampos();
  MontarPainelDados();
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, findChild<QWidget*>(QStringLiteral("pDad")));
  seguirEdicao();
  AjustarColunasPorTamanho();
}

// The borrowed grid goes back to its form before the form goes.
tcadMer::~tcadMer() {
  if (auto* tab = static_cast<TcadTabPre*>(tabelaPreco_)) {
    tab->DBGrid2->setParent(tab);
    delete tab;
  }
}

void tcadMer::DefinirMerIns(const QString& m) {
  MerIns = m.left(1).toUpper();
  vMerIns = MerIns == QLatin1String("M") ? QStringLiteral("CadMer") : QStringLiteral("CadIns");
}

// The items of operations kept apart show once registered; a submenu
// shows while one of its items does.
void tcadMer::LigarOperacoesRegistradas() {
  static const char* const itens[] = {
      "Marca1",        "Secao1",           "RemoverFiltro1",  "Compras1",          "Composicao1",
      "DevolucaoAutomatica1", "PrecoQuantidadeVendida1", "ExibirMarcasAlteracao1", "Lucratividade1", "Fotos1",
      "InserirCompra1", "TirarMarcasAlteracao1", "EstoqueFiliais1", "Todos1", "Atual1", "Exportar1",
      "ImportarInternet1", "ImportarC1", "Etiquetas1", "Vendedor1", "Gerente1"};
  for (const char* nome : itens) {
    QAction* item = findChild<QAction*>(QString::fromLatin1(nome));
    if (!item) continue;
    const OperacaoCadMer operacao = OperacaoCadMerDisponivel(item->objectName(), *this);
    item->setVisible(static_cast<bool>(operacao));
    if (operacao) AoClicar(item, [this, operacao] { operacao(*this); });
  }
  for (const char* nome : {"FiltrarPor1", "Conferir1", "Estoque1", "ListaPrecos1"}) {
    QMenu* submenu = findChild<QMenu*>(QString::fromLatin1(nome));
    if (!submenu) continue;
    const QList<QAction*> acoes = submenu->actions();
    submenu->menuAction()->setVisible(
        std::any_of(acoes.begin(), acoes.end(), [](const QAction* a) { return a->isVisible() && !a->isSeparator(); }));
  }
}

// ForValUniCus "w.d": the cost shows w wide with d decimals; beyond four
// decimals it is a floating value, carried unrounded.
void tcadMer::LerFormatoCusto() {
  QString opcao = LerTabelaConfig(QStringLiteral("ForValUniCus"), QStringLiteral("6.2")).trimmed();
  try {
    mascaraCusto_ = MontarMascaraNumero(opcao);
  } catch (const EConvertError&) {
    opcao = QStringLiteral("6.2");
    mascaraCusto_ = MontarMascaraNumero(opcao);
  }
  larguraCusto_ = opcao.section(u'.', 0, 0).toInt();
  decimaisCusto_ = opcao.section(u'.', 1).left(1).toInt();
  vForValCus = QStringLiteral("%") + opcao + QStringLiteral("n");
  FormatarCusto(tTam->FieldByName(QStringLiteral("ValCus")));
}

void tcadMer::FormatarCusto(TField* custo) const {
  if (!custo) return;
  custo->DisplayWidth = larguraCusto_;
  custo->DisplayFormat = mascaraCusto_;
}

void tcadMer::LigarCampos() {
  if (!p->Active()) return;
  LigarCamposCalculados();
  FormatarCusto(p->FindField(QStringLiteral("ValCus")));
  for (const char* nome : {"ValCus", "MarLuc"})
    if (TField* f = p->FindField(QString::fromLatin1(nome))) f->OnChange = [this, nome](TField&) {
        const bool custo = QLatin1String(nome) == QLatin1String("ValCus");
        if (custo && p->Editando())
          if (TField* marca = p->FindField(QStringLiteral("DatAltValCus"))) marca->SetAsDate(Relogio::Hoje());
        if (custo && RegCli.Cadastro[EmpresaAtual].Producao && !p->FieldByName(QStringLiteral("cod"))->IsNull())
          EnfileirarRecalculoCusto(p->FieldByName(QStringLiteral("cod"))->AsInteger());
        CalcularValVen();
      };
  if (TField* f = p->FindField(QStringLiteral("CodBar"))) f->OnValidate = [this](TField& campo) {
      const QString ref = campo.AsString().trimmed();
      if (ref.isEmpty())
        RecusarCadMer(QStringLiteral("Referência em Branco"),
                QStringLiteral("O campo referência está em branco, favor preencher ou cancelar a operação."));
      const int cod = p->FieldByName(QStringLiteral("cod"))->IsNull() ? 0 : p->FieldByName(QStringLiteral("cod"))->AsInteger();
      const DonoReferencia dono = ReferenciaExiste(ref, cod, p->State() == TDataSetState::dsInsert ? QString() : referenciaGravada_);
      if (!dono.deOutro) return;
      if (dono.excluido &&
          ExibirMensagem(QStringLiteral("Referência já existe"),
                         QStringLiteral("A Ref: ") + ref + QStringLiteral(" está excluída, se quiser recuperá-la clique SIM."),
                         4, 2) == 1)
        RecuperarReferencia(ref);
      RecusarCadMer(QStringLiteral("Referências já existe"), QStringLiteral("Não é possível confirmar"));
    };
  if (TField* f = p->FindField(QStringLiteral("ValVen"))) f->OnChange = [this](TField&) { CalcularPrecosExtras(); };
  if (TField* f = p->FindField(QStringLiteral("Ncm"))) {
    f->EditMask = QStringLiteral("9999.99.99;1;_");
    f->OnValidate = [](TField& campo) { ConferirDigitosNcm(campo); };
  }
  if (TField* f = p->FindField(QStringLiteral("Mer"))) f->OnValidate = [](TField& campo) {
      if (campo.AsString().contains(u'|'))
        RecusarCadMer(QStringLiteral("Descrição do produto inválida"),
                QStringLiteral("Não pode usar o símbolo ¦ na descrição dos produtos."));
    };
}

// The list's condition, made by the program alone (section codes are whole
// numbers), so it serves as the list's filter and in the printed list's
// query.
QString tcadMer::CondicaoLista() const {
  QString condicao = kFiltroAtivos + QStringLiteral(" and (filtro = 0 or filtro is null)") +
                     FiltroSecoesCadMer(MerIns == QLatin1String("M"));
  if (AtivouFiltro && vFilCodMar) condicao += QStringLiteral(" and codmar = %1").arg(vFilCodMar);
  if (AtivouFiltro && vFilCodSecMer) condicao += QStringLiteral(" and codsecmer = %1").arg(vFilCodSecMer);
  return condicao;
}

// Under the installation option "PrecosExtras": the user fields ValVen1
// and ValVen2 follow the sale value, each 1% above the one before.
void tcadMer::CalcularPrecosExtras() {
  TField* preco1 = p->FindField(QStringLiteral("ValVen1"));
  TField* preco2 = p->FindField(QStringLiteral("ValVen2"));
  if (!preco1 || !preco2 || !p->Editando() || !OpcaoInstalacaoProduto(QStringLiteral("PrecosExtras"))) return;
  static const Decimal umPorCento = *Decimal::LerSimples(u"1.01");
  const Decimal valor1 = (p->FieldByName(QStringLiteral("ValVen"))->AsCurrency() * umPorCento).Arredondar(4);
  preco1->SetAsCurrency(valor1);
  preco2->SetAsCurrency((valor1 * umPorCento).Arredondar(4));
}

void tcadMer::TravarReferenciaExportada() {
  TField* ref = p->Active() ? p->FindField(QStringLiteral("CodBar")) : nullptr;
  if (!ref) return;
  ref->ReadOnly = ReferenciaExportadaCadMer(*p);
  // The edit follows at once, also while browsing.
  if (auto* e = findChild<QLineEdit*>(QStringLiteral("eCodBar"))) e->setReadOnly(ref->ReadOnly);
}

int tcadMer::CodigoAtual() const {
  const TField* cod = p->Active() && !p->IsEmpty() ? p->FindField(QStringLiteral("cod")) : nullptr;
  return cod && !cod->IsNull() && p->State() != TDataSetState::dsInsert ? cod->AsInteger() : 0;
}

void tcadMer::MostrarAba(QWidget* aba, const QString& titulo, bool mostrar) {
  const int indice = pc->indexOf(aba);
  if (!mostrar && indice >= 0) pc->removeTab(indice);
  if (mostrar && indice < 0) pc->addTab(aba, titulo);
  if (mostrar) pc->setCurrentWidget(aba);
  pc->setVisible(pc->count() > 0);
}

void tcadMer::AtualizarLista() {
  if (p->Editando()) p->Post();
  const QString referencia = referenciaGravada_;
  p->SetFilter(CondicaoLista());
  p->Refresh();
  if (referencia.isEmpty() || !p->Locate(QStringLiteral("CodBar"), referencia)) p->First();
  CarregarGrades();
}

void tcadMer::AbrirLista() {
  p->SetFilter(CondicaoLista());
  p->SetFiltered(true);
  if (!p->Active()) p->Open();
  CarregarGrades();
  if (!Pg.gAbrirInserir) return;
  Pg.gAbrirInserir = false;
  p->Append();
  QString campo = Pg.gCampoProcurado.section(u';', 0, 0);
  if (campo.contains(u'.')) campo = campo.section(u'.', 1);
  if (TField* f = p->FindField(campo)) f->SetAsString(Pg.gValorProcurado);
}

void tcadMer::NovoProduto() {
  EsvaziarGrades();
  referenciaGravada_.clear();
  CarregarVariantesOutrosCampos();
  if (RegCli.Cadastro[EmpresaAtual].NotaFiscal)
    if (TField* f = p->FindField(QStringLiteral("codclafis"))) f->SetAsString(QStringLiteral("01"));
  p->FieldByName(QStringLiteral("codsecmer"))->SetAsInteger(SecaoPropostaProduto());
  if (TField* f = p->FindField(QStringLiteral("UtiDes"))) f->SetAsInteger(0);
  const std::optional<QString> proposta = PropostaNovaReferencia();
  if (proposta && ExisteCodBar(*proposta, {}, {}, {}, 0) == 0)
    p->FieldByName(QStringLiteral("CodBar"))->SetAsString(*proposta);
  AjustarColunasPorTamanho();
}

ProdutoPostado tcadMer::MontarPostagem() const {
  ProdutoPostado produto;
  const TField* cod = p->FieldByName(QStringLiteral("cod"));
  produto.cod = cod->IsNull() ? 0 : cod->AsInteger();
  produto.referenciaGravada = produto.cod ? referenciaGravada_ : TextoCampoCadMer(*p, "CodBar");
  for (const auto& f : p->Fields())
    if (!f->Calculated()) produto.campos.insert(f->FieldName().toLower(), f->Value());
  for (int n = 1; n <= tTam->RecordCount(); ++n) {
    auto valor = [&](const char* campo) { return tTam->ValorNaLinha(n, tTam->FieldByName(QString::fromLatin1(campo))); };
    const QVariant gra = valor("Gra");
    produto.tamanhos.push_back({valor("CodTam").toString().trimmed(), valor("CodTamCarregado").toString().trimmed(),
                                gra.isNull() ? std::nullopt : std::optional<int>(gra.toInt()),
                                DecimalNaLinhaCadMer(*tTam, n, "ValCus"), DecimalNaLinhaCadMer(*tTam, n, "PesLiq")});
  }
  produto.custoPorTamanho = tTam->FieldByName(QStringLiteral("ValCus"))->Visible;
  produto.pesoPorTamanho = tTam->FieldByName(QStringLiteral("PesLiq"))->Visible;
  for (int n = 1; n <= tPadMer->RecordCount(); ++n)
    produto.cores.push_back(
        {tPadMer->ValorNaLinha(n, tPadMer->FieldByName(QStringLiteral("CodPad"))).toString().trimmed(),
         tPadMer->ValorNaLinha(n, tPadMer->FieldByName(QStringLiteral("CodPadCarregado"))).toString().trimmed()});
  return produto;
}

// The checks and questions, before the post's transaction opens.
void tcadMer::AntesPostar() {
  for (TabelaMemoria* t : {tTam, tPadMer})
    if (t->Editando()) t->Post();
  const QString palavras = TextoCampoCadMer(*p, "PalCha");
  if (!palavras.isEmpty()) {
    const QString desconhecida = PrimeiraPalavraDesconhecida(palavras, SubSecaoExiste);
    if (!desconhecida.isEmpty()) {
      ExibirMensagem(QStringLiteral("Palavra Chave Desconhecida"),
                     QStringLiteral("Verificar se a palavra chave:   ") + desconhecida + QStringLiteral("  realmente existe"),
                     4, 1);
      AbandonarCadMer();
    }
  }
  ConferirDescricaoFornecedor(*p, TextoCampoCadMer(*p, "CodBar"));
  ConferirReferenciaUnica();
  ConferirDigitoReferencia();
  ConferirCodigosFiscaisProduto(*p);
  if (TField* ncm = p->FindField(QStringLiteral("Ncm"))) {
    const QString texto = ncm->AsString().trimmed();
    if (texto == QLatin1String(".  .") || texto == QLatin1String("    .  .")) ncm->Clear();
    if (texto.startsWith(QLatin1String("0000")) || texto.startsWith(QLatin1String("9999")))
      RecusarCadMer(QStringLiteral("Erro no N.C.M."), QStringLiteral("O N.C.M. ") + texto + QStringLiteral(" está inválido."));
  }
  ExigirCamposProduto(*p);
  ConferirSecaoProduto(*p);
  ProdutoPostado produto = MontarPostagem();
  if (p->State() == TDataSetState::dsEdit &&
      ConferirTrocaCodigos(referenciaGravada_, produto.tamanhos, produto.cores))
    DevolverCodigos(produto);
}

void tcadMer::ConferirReferenciaUnica() {
  const TField* cod = p->FieldByName(QStringLiteral("cod"));
  if (ExisteCodBar(TextoCampoCadMer(*p, "CodBar"), TextoCampoCadMer(*p, "CodPad"), TextoCampoCadMer(*p, "codean"),
                   TextoCampoCadMer(*p, "CodTam"), cod->IsNull() ? 0 : cod->AsInteger()) != 0)
    throw RecusaNaTransacao(QStringLiteral("Não pode confirmar"),
                            QStringLiteral("Já existe um produto com essa mesma referência ou Ean13"));
}

// Inside the post's transaction: what the checks relied on, again (another
// workstation may have stored the reference or sold a variant meanwhile),
// then every variant of the reference, held with the product's row.
void tcadMer::GravarVariantesPostagem() {
  ConferirReferenciaUnica();
  const int secao = p->FieldByName(QStringLiteral("CodSecMer"))->AsInteger();
  secaoLancada_ = FirmarSecaoProduto(secao) || secaoLancada_;
  ProdutoPostado produto = MontarPostagem();
  if (p->State() == TDataSetState::dsEdit) RecusarTrocaComVenda(referenciaGravada_, produto.tamanhos, produto.cores);
  LinhaPropria propria;
  // A formula that fails refuses the whole post: skipping the field would
  // store a stale value, and its box cannot wait inside the transaction.
  try {
    propria = GravarVariantesProduto(produto);
    GravarOutrosCampos(TextoCampoCadMer(*p, "CodBar"));
    const TField* cod = p->FieldByName(QStringLiteral("cod"));
    AplicarCamposFixosCalculadosVariantes(TextoCampoCadMer(*p, "CodBar"), cod->IsNull() ? 0 : cod->AsInteger());
    p->FieldByName(QStringLiteral("CodTam"))->SetAsString(propria.CodTam);
    p->FieldByName(QStringLiteral("CodPad"))->SetAsString(propria.CodPad);
    if (propria.Gra) p->FieldByName(QStringLiteral("Gra"))->SetAsInteger(*propria.Gra);
    if (propria.filtro) p->FieldByName(QStringLiteral("filtro"))->SetAsInteger(*propria.filtro);
    if (propria.ValCus) p->FieldByName(QStringLiteral("ValCus"))->SetAsCurrency(*propria.ValCus);
    if (propria.PesLiq) p->FieldByName(QStringLiteral("PesLiq"))->SetAsCurrency(*propria.PesLiq);
    AplicarCamposFixosCalculados(*p);
  } catch (const RecusaNaTransacao&) {
    throw;
  } catch (const ECampoFixoCalculado& e) {
    throw RecusaNaTransacao(QStringLiteral("Erro ao calcular valor de Campo"),
                            QStringLiteral("Campo ") + e.Campo + QStringLiteral("|Mensagem:|") + e.Mensagem());
  } catch (const std::exception& e) {
    throw RecusaNaTransacao(QStringLiteral("Não pode Confirmar"), QStringLiteral("Mensagem:||") + TextoDaFalha(e));
  }
  salvou = true;
}

void tcadMer::DepoisPostar() {
  // The default section laid with this product joins the section kinds.
  if (std::exchange(secaoLancada_, false)) {
    CarregarTiposSecao();
    if (tSecMer_ && tSecMer_->Active()) tSecMer_->Refresh();
  }
  const QString ref = TextoCampoCadMer(*p, "CodBar");
  const bool mesmoPreco = tabelaPreco_ && static_cast<TcadTabPre*>(tabelaPreco_)->cbAut->isChecked();
  margemIncorreta_ = ConcluirPostagemProduto(ref, p->FieldByName(QStringLiteral("cod"))->AsInteger(),
                                             p->FieldByName(QStringLiteral("ValCus"))->AsCurrency(), vHisValCus,
                                             mesmoPreco);
  if (margemIncorreta_) QTimer::singleShot(0, this, [] { AvisarMargemTabelaIncorreta(); });
  referenciaGravada_ = ref;
  QMetaObject::invokeMethod(this, [this] { if (p->State() == TDataSetState::dsBrowse) CarregarGrades(); },
                            Qt::QueuedConnection);
}

