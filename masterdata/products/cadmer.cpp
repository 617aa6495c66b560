#include "masterdata/products/cadmer.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>

#include "business/custo.h"
#include "business/secoes.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/registro_ativo.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "masterdata/prices/cadtabpre.h"
#include "masterdata/prices/movatuval.h"
#include "masterdata/prices/preco.h"
#include "masterdata/prices/tabela_preco.h"
#include "masterdata/products/gravacao_variantes.h"
#include "masterdata/products/palavras_chave.h"
#include "masterdata/products/referencia_produto.h"
#include "ui_cadmer.h"

namespace {
[[noreturn]] void AbandonarCadMer() { throw tMeuErro(QStringLiteral("SemMensagem")); }

void Recusar(const QString& cabecalho, const QString& texto) {
  ExibirMensagem(cabecalho, texto, 1, 1);
  AbandonarCadMer();
}

QString TextoCampoCadMer(const TDataSet& ds, const char* nome) {
  const TField* f = ds.FindField(QString::fromLatin1(nome));
  return f ? f->AsString().trimmed() : QString();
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

  vLucSobValVen = ModoLucroSobreVenda();
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  DBGridPad->setVisible(empresa.CadMer_Padrao);
  DBGridTam->setVisible(empresa.CadMer_Tamanho);
  if (!empresa.CadMer_Padrao && !empresa.CadMer_Tamanho) pc->removeTab(pc->indexOf(tsTamCor));
  pc->removeTab(pc->indexOf(tsTabPre));

  // The grids are written only while the product is.
  auto seguirEdicao = [this] {
    const bool editando = p->Editando();
    dsTam->AutoEdit = dsPadMer->AutoEdit = editando;
    DBGridTam->SetReadOnly(!editando);
    DBGridPad->SetReadOnly(!editando);
  };
  connect(dsp, &TDataSource::estadoMudou, this, seguirEdicao);
  p->AfterScroll = [this](TDataSet&) {
    if (p->State() == TDataSetState::dsBrowse) CarregarGrades();
  };
  p->AfterOpen = [this](TDataSet&) { LigarCampos(); };
  p->BeforeEdit = [this](TDataSet&) { salvou = false; };
  p->AfterEdit = [this](TDataSet& ds) { vHisValCus = ds.FieldByName(QStringLiteral("ValCus"))->AsCurrency(); };
  p->BeforeInsert = [this](TDataSet&) { salvou = false; };
  p->OnNewRecord = [this](TDataSet&) { NovoProduto(); };
  p->BeforePost = [this](TDataSet&) { AntesPostar(); };
  p->AfterPost = [this](TDataSet&) { DepoisPostar(); };
  p->AfterCancel = [this](TDataSet&) { CarregarGrades(); };
  GravarEmTransacao(*p);
  AoClicar(TabelasPrecos1, [this] { MostrarTabelasPreco(); });

  OnShow = [this](TForm&) { AbrirLista(); };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    if (tabelaPreco_) {
      auto* tab = static_cast<TcadTabPre*>(tabelaPreco_);
      if (tab->tEst->Active() && tab->tEst->Editando()) tab->tEst->Post();
    }
    SalvarEstadoFormulario(f, acao);
  };

  PrepararCadastroLista(*p, Lista1, DBGrid1, findChild<QWidget*>(QStringLiteral("pDad")));
  PrepararFormulario(*this);
  LigarCampos();
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, findChild<QWidget*>(QStringLiteral("pDad")));
  seguirEdicao();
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

void tcadMer::PrepararGrades() {
  const struct {
    TabelaMemoria* t;
    const char* nome;
    TFieldType tipo;
    int size;
    const char* legenda;
  } campos[] = {{tTam, "CodTam", TFieldType::ftString, 4, "Tamanho"},
                {tTam, "Gra", TFieldType::ftInteger, 0, "Grade"},
                {tTam, "Ord", TFieldType::ftInteger, 0, nullptr},
                {tTam, "CodTamCarregado", TFieldType::ftString, 4, nullptr},
                {tPadMer, "CodPad", TFieldType::ftString, 6, "Padrão"},
                {tPadMer, "PadMer", TFieldType::ftString, 30, "Descrição"},
                {tPadMer, "CodPadCarregado", TFieldType::ftString, 6, nullptr}};
  for (const auto& c : campos) {
    TField* f = c.t->AdicionarCampo(QString::fromLatin1(c.nome), c.tipo, c.size);
    f->Visible = c.legenda != nullptr;
    if (c.legenda) f->DisplayLabel = QString::fromUtf8(c.legenda);
  }
  tTam->SetIndexFieldNames(QStringLiteral("Ord;CodTam"));
  tPadMer->SetIndexFieldNames(QStringLiteral("CodPad"));
}

void tcadMer::LigarCampos() {
  if (!p->Active()) return;
  for (const char* nome : {"ValCus", "MarLuc"})
    if (TField* f = p->FindField(QString::fromLatin1(nome))) f->OnChange = [this, nome](TField&) {
        if (QLatin1String(nome) == QLatin1String("ValCus") && RegCli.Cadastro[EmpresaAtual].Producao &&
            !p->FieldByName(QStringLiteral("cod"))->IsNull())
          EnfileirarRecalculoCusto(p->FieldByName(QStringLiteral("cod"))->AsInteger());
        CalcularValVen();
      };
  if (TField* f = p->FindField(QStringLiteral("CodBar"))) f->OnValidate = [this](TField& campo) {
      const QString ref = campo.AsString().trimmed();
      if (ref.isEmpty())
        Recusar(QStringLiteral("Referência em Branco"),
                QStringLiteral("O campo referência está em branco, favor preencher ou cancelar a operação."));
      const int cod = p->FieldByName(QStringLiteral("cod"))->IsNull() ? 0 : p->FieldByName(QStringLiteral("cod"))->AsInteger();
      const DonoReferencia dono = ReferenciaExiste(ref, cod, p->State() == TDataSetState::dsInsert ? QString() : referenciaGravada_);
      if (!dono.deOutro) return;
      if (dono.excluido &&
          ExibirMensagem(QStringLiteral("Referência já existe"),
                         QStringLiteral("A Ref: ") + ref + QStringLiteral(" está excluída, se quiser recuperá-la clique SIM."),
                         4, 2) == 1)
        RecuperarReferencia(ref);
      Recusar(QStringLiteral("Referências já existe"), QStringLiteral("Não é possível confirmar"));
    };
  if (TField* f = p->FindField(QStringLiteral("Mer"))) f->OnValidate = [](TField& campo) {
      if (campo.AsString().contains(u'|'))
        Recusar(QStringLiteral("Descrição do produto inválida"),
                QStringLiteral("Não pode usar o símbolo ¦ na descrição dos produtos."));
    };
}

void tcadMer::AbrirLista() {
  QString filtro = kFiltroAtivos + QStringLiteral(" and (filtro = 0 or filtro is null)") +
                   FiltroSecoesCadMer(MerIns == QLatin1String("M"));
  p->SetFilter(filtro);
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

// The sizes and colours the reference's variants have, as loaded.
void tcadMer::CarregarGrades() {
  referenciaGravada_ = p->Active() && !p->IsEmpty() ? TextoCampoCadMer(*p, "CodBar") : QString();
  EsvaziarGrades();
  if (referenciaGravada_.isEmpty()) return;
  Consulta tam;
  tam.SQL << QStringLiteral(
      "select distinct m.codtam, m.gra, t.ord, m.codtam as codtamcarregado from mercador m "
      "left join tamanho t on t.tam = m.codtam where m.codbar = :ref and m.codtam is not null and m.codtam <> ''");
  tam.SetParam(QStringLiteral("ref"), referenciaGravada_);
  tam.Open();
  tTam->CopiarRegistros(tam);
  Consulta pad;
  pad.SQL << QStringLiteral(
      "select distinct m.codpad, c.padmer, m.codpad as codpadcarregado from mercador m "
      "left join padmer c on c.cod = m.codpad where m.codbar = :ref and m.codpad is not null and m.codpad <> ''");
  pad.SetParam(QStringLiteral("ref"), referenciaGravada_);
  pad.Open();
  tPadMer->CopiarRegistros(pad);
  tTam->First();
  tPadMer->First();
  if (tabelaPreco_) {
    auto* tab = static_cast<TcadTabPre*>(tabelaPreco_);
    tab->vCodBar = referenciaGravada_;
    tab->dspDataChange(nullptr);
  }
}

void tcadMer::EsvaziarGrades() {
  for (TabelaMemoria* t : {tTam, tPadMer}) {
    if (!t->Active()) t->Open();
    t->Esvaziar();
  }
}

void tcadMer::NovoProduto() {
  EsvaziarGrades();
  if (RegCli.Cadastro[EmpresaAtual].NotaFiscal)
    if (TField* f = p->FindField(QStringLiteral("codclafis"))) f->SetAsString(QStringLiteral("01"));
  p->FieldByName(QStringLiteral("codsecmer"))->SetAsInteger(1);
  if (TField* f = p->FindField(QStringLiteral("UtiDes"))) f->SetAsInteger(0);
  const std::optional<QString> proposta = PropostaNovaReferencia();
  if (proposta && ExisteCodBar(*proposta, {}, {}, {}, 0) == 0)
    p->FieldByName(QStringLiteral("CodBar"))->SetAsString(*proposta);
}

void tcadMer::CalcularValVen() {
  if (!p->Editando()) return;
  if (!VerificarPermissao(QStringLiteral("CalValVenAut"), vMerIns)) return;
  const std::optional<Decimal> valor = ValorVendaPeloCusto(p->FieldByName(QStringLiteral("ValCus"))->AsCurrency(),
                                                          p->FieldByName(QStringLiteral("MarLuc"))->AsCurrency(),
                                                          vLucSobValVen);
  if (!valor) {
    AvisarMargemTabelaIncorreta();
    return;
  }
  p->FieldByName(QStringLiteral("ValVen"))->SetAsCurrency(*valor);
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
                                gra.isNull() ? std::nullopt : std::optional<int>(gra.toInt()), std::nullopt,
                                std::nullopt});
  }
  for (int n = 1; n <= tPadMer->RecordCount(); ++n)
    produto.cores.push_back(
        {tPadMer->ValorNaLinha(n, tPadMer->FieldByName(QStringLiteral("CodPad"))).toString().trimmed(),
         tPadMer->ValorNaLinha(n, tPadMer->FieldByName(QStringLiteral("CodPadCarregado"))).toString().trimmed()});
  return produto;
}

// The checks, then every variant of the reference (the post's transaction
// holds them with the product's row).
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
  const TField* cod = p->FieldByName(QStringLiteral("cod"));
  if (ExisteCodBar(TextoCampoCadMer(*p, "CodBar"), TextoCampoCadMer(*p, "CodPad"), TextoCampoCadMer(*p, "codean"),
                   TextoCampoCadMer(*p, "CodTam"), cod->IsNull() ? 0 : cod->AsInteger()) != 0)
    Recusar(QStringLiteral("Não pode confirmar"), QStringLiteral("Já existe um produto com essa mesma referência ou Ean13"));
  if (TField* ncm = p->FindField(QStringLiteral("Ncm"))) {
    const QString texto = ncm->AsString().trimmed();
    if (texto == QLatin1String(".  .") || texto == QLatin1String("    .  .")) ncm->Clear();
    if (texto.startsWith(QLatin1String("0000")) || texto.startsWith(QLatin1String("9999")))
      Recusar(QStringLiteral("Erro no N.C.M."), QStringLiteral("O N.C.M. ") + texto + QStringLiteral(" está inválido."));
  }
  LinhaPropria propria;
  try {
    propria = GravarVariantesProduto(MontarPostagem());
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Não pode Confirmar"), QStringLiteral("Mensagem:||") + QString::fromUtf8(e.what()), 1, 1);
    AbandonarCadMer();
  }
  p->FieldByName(QStringLiteral("CodTam"))->SetAsString(propria.CodTam);
  p->FieldByName(QStringLiteral("CodPad"))->SetAsString(propria.CodPad);
  if (propria.Gra) p->FieldByName(QStringLiteral("Gra"))->SetAsInteger(*propria.Gra);
  if (propria.filtro) p->FieldByName(QStringLiteral("filtro"))->SetAsInteger(*propria.filtro);
  if (propria.ValCus) p->FieldByName(QStringLiteral("ValCus"))->SetAsCurrency(*propria.ValCus);
  if (propria.PesLiq) p->FieldByName(QStringLiteral("PesLiq"))->SetAsCurrency(*propria.PesLiq);
  salvou = true;
}

void tcadMer::DepoisPostar() {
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

// The tab "Tabela de Preço": the reference's rows of every active table, in
// the price-table form's own grid.
void tcadMer::MostrarTabelasPreco() {
  const bool mostrar = TabelasPrecos1->isChecked();
  if (!mostrar) {
    pc->removeTab(pc->indexOf(tsTabPre));
    return;
  }
  if (!tabelaPreco_) {
    auto* tab = new TcadTabPre(nullptr);
    tab->vUmaTab = 0;
    tab->vUmaRef = 1;
    tsTabPre->layout()->addWidget(tab->DBGrid2);
    tabelaPreco_ = tab;
  }
  pc->addTab(tsTabPre, QStringLiteral("Tabela de Preço"));
  auto* tab = static_cast<TcadTabPre*>(tabelaPreco_);
  tab->vCodBar = referenciaGravada_;
  tab->dspDataChange(nullptr);
}
