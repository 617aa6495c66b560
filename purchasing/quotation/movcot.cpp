#include "purchasing/quotation/movcot.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/menu_principal.h"
#include "foundation/ui/paineis.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/escolha_cotacao.h"
#include "sales/order/itementry/movinspro.h"
#include "ui_movcot.h"
#include "business/quadro.h"

namespace {
void TituloCot(TDataSet& ds, const QString& campo, const QString& titulo, const QString& formato = {}) {
  if (TField* f = ds.FindField(campo)) {
    f->DisplayLabel = titulo;
    if (!formato.isEmpty()) f->DisplayFormat = formato;
  }
}

void TitulosGradeCotacao(TDataSet& d) {
  TituloCot(d, "Sel", "Sel.");
  TituloCot(d, "Mat", "Material");
  TituloCot(d, "codtam", "Tamanho");
  TituloCot(d, "codpad", "Cor");
  TituloCot(d, "uni", "Unidade");
  TituloCot(d, "qua", "Qtde Req.");
  TituloCot(d, "QuaEst", "Estoque");
  TituloCot(d, "QuaCot", "Qtde Cotar");
  TituloCot(d, "ValTotMen", "Menor Total", "#,##0.00");
  TituloCot(d, "for", "Fornecedor");
  for (int n = 1; n <= kSlotsCotacao; ++n) {
    TituloCot(d, "ValUni" + QString::number(n), "Vlr Unit. " + QString::number(n), "#,##0.00");
    TituloCot(d, "ValTot" + QString::number(n), "Vlr Total " + QString::number(n), "#,##0.00");
  }
  TituloCot(d, "ValSugReq", "Vlr Sugerido", "#,##0.00");
  TituloCot(d, "ValUltCom", "Vlr Última Compra", "#,##0.00");
  TituloCot(d, "Obs", "Observação");
  TituloCot(d, "CodMer", "Cód. Mercadoria");
  TituloCot(d, "CodCenCus", "Centro de Custo");
  TituloCot(d, "Dat", "Data");
  TituloCot(d, "Cod", "Requisição");
  TituloCot(d, "DesIte", "Descrição do Item");
  TituloCot(d, "CodIteCot", "Item da Requisição");
  if (TField* f = d.FindField("codpad")) f->Visible = RegCli.Cadastro[EmpresaAtual].CadMer_Padrao;
  if (TField* f = d.FindField("codtam")) f->Visible = RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho;
}

void TitulosFornecedoresCotacao(TDataSet& d) {
  TituloCot(d, "Sel", "Sel.");
  TituloCot(d, "Cod", "Código");
  TituloCot(d, "For", "Fornecedor");
  TituloCot(d, "Con", "Contato");
  TituloCot(d, "Fon", "Telefone");
  TituloCot(d, "email", "E-mail");
  TituloCot(d, "CodFor", "Cód. Fornecedor");
  TituloCot(d, "PerDes", "% Desconto", "0.00");
}

void DeclararSelecaoCotacao(TabelaMemoria& t) {
  t.AdicionarCampo("Sel", TFieldType::ftBoolean);
  t.AdicionarCampo("Dat", TFieldType::ftDate);
  t.AdicionarCampo("Mer", TFieldType::ftString, 35);
  t.AdicionarCampo("CodCenCus", TFieldType::ftInteger);
  t.AdicionarCampo("CenCus", TFieldType::ftString, 40);
  t.AdicionarCampo("SecMer", TFieldType::ftString, 25);
  t.AdicionarCampo("CodSecMer", TFieldType::ftInteger);
  t.AdicionarCampo("CodMer", TFieldType::ftInteger);
  t.AdicionarCampo("Cod", TFieldType::ftInteger);
  t.Open();
  TituloCot(t, "Sel", "Sel.");
  TituloCot(t, "Dat", "Data");
  TituloCot(t, "Mer", "Mercadoria");
  TituloCot(t, "CodCenCus", "Cód. Centro");
  TituloCot(t, "CenCus", "Centro de Custo");
  TituloCot(t, "SecMer", "Seção");
  TituloCot(t, "CodSecMer", "Cód. Seção");
  TituloCot(t, "CodMer", "Cód. Mercadoria");
  TituloCot(t, "Cod", "Requisição");
}

QString CelulaTexto(const TField* f) { return f && !f->IsNull() ? f->AsString() : QString(); }
}  // namespace

TMovCot::TMovCot(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  cotacao = std::make_unique<Cotacao>(this);
  tcotSel = new TabelaMemoria(this);
  tcotSel->setObjectName(QStringLiteral("tcotSel"));
  DeclararSelecaoCotacao(*tcotSel);
  cdsAux = new TabelaMemoria(this);
  cdsAux->setObjectName(QStringLiteral("cdsAux"));
  cdsAux->AdicionarCampo("Sel", TFieldType::ftBoolean);
  cdsAux->AdicionarCampo("Cod", TFieldType::ftInteger);
  cdsAux->AdicionarCampo("Des", TFieldType::ftString, 25);
  cdsAux->Open();
  TituloCot(*cdsAux, "Sel", "Sel.");
  TituloCot(*cdsAux, "Cod", "Código");
  TituloCot(*cdsAux, "Des", "Descrição");
  dsCot = new TDataSource(this);
  dsCot->setObjectName(QStringLiteral("dsCot"));
  dsCot->SetDataSet(cotacao->tCot);
  dsFor = new TDataSource(this);
  dsFor->setObjectName(QStringLiteral("dsFor"));
  dsFor->SetDataSet(cotacao->tFor);
  dsCotSel = new TDataSource(this);
  dsCotSel->setObjectName(QStringLiteral("dsCotSel"));
  dsCotSel->SetDataSet(tcotSel);
  TitulosGradeCotacao(*cotacao->tCot);
  TitulosFornecedoresCotacao(*cotacao->tFor);

  Ui::TMovCot ui;
  ui.setupUi(this);
  MenuPrincipal(*this);   // the bar in its slot above the panels, not laid over the first of them
  gCot = ui.gCot, gFor = ui.gFor, gReq = ui.gReq, pReq = ui.pReq, bCotar = ui.bCotar, bAlt = ui.bAlt, eArq = ui.eArq;
  pInsFor = ui.pInsFor, eCodFor = ui.eCodFor;
  LigarBotoesPainel(ui.bInsFor, ui.bCanInsFor);
  MarcarTodas1 = ui.MarcarTodas1, DesmarcarTodas1 = ui.DesmarcarTodas1, InverterSelecao1 = ui.InverterSelecao1;
  ExcluirMaterial1 = ui.ExcluirMaterial1, AlterarNomeMaterial1 = ui.AlterarNomeMaterial1;
  InserirFornecedor1 = ui.InserirFornecedor1, DescontoFornecedor1 = ui.DescontoFornecedor1;
  EnviarEmailFornecedores1 = ui.EnviarEmailFornecedores1, Fechar1 = ui.Fechar1;
  InserirFornecedor2 = ui.InserirFornecedor2, ExcluirFornecedor2 = ui.ExcluirFornecedor2;
  DescontoFornecedor2 = ui.DescontoFornecedor2;
  bGerOrdCom = ui.bGerOrdCom, bReFazCot = ui.bReFazCot, bCotAciTet = ui.bCotAciTet;
  GerarOrdemCompra1 = ui.GerarOrdemCompra1, ReFazerCotacao1 = ui.ReFazerCotacao1;
  Insumos1 = ui.Insumos1, TudoFornecedor1 = ui.TudoFornecedor1, MenoresPrecos1 = ui.MenoresPrecos1;
  MenorPrecoFornecedor1 = ui.MenorPrecoFornecedor1, TodaCotacao1 = ui.TodaCotacao1;
  TodaCotacaoFornecedores1 = ui.TodaCotacaoFornecedores1;
  gCot->SetDataSource(dsCot);
  gFor->SetDataSource(dsFor);
  gReq->SetDataSource(dsCotSel);
  gCot->setMinimumSize(200, 160);
  gFor->setMinimumSize(200, 100);
  PrepararMarcasCotacao(*gReq);
  PrepararMarcasCotacao(*gFor);
  PrepararMarcasCotacao(*gCot, false);
  gCot->installEventFilter(this);
  pReq->setVisible(false);

  connect(bCotar, &QPushButton::clicked, this, [this] { Cotar(); });
  connect(bAlt, &QPushButton::clicked, this, [this] { AlterarItem(); });
  connect(gCot, &QAbstractItemView::doubleClicked, this, [this] { AlterarItem(); });
  connect(gFor, &QAbstractItemView::doubleClicked, this, [this] { AbrirFornecedor(); });
  connect(MarcarTodas1, &QAction::triggered, this, [this] { MarcarRequisicoes(1); });
  connect(DesmarcarTodas1, &QAction::triggered, this, [this] { MarcarRequisicoes(0); });
  connect(InverterSelecao1, &QAction::triggered, this, [this] { MarcarRequisicoes(2); });
  connect(ExcluirMaterial1, &QAction::triggered, this, [this] { ExcluirMaterial(); });
  connect(AlterarNomeMaterial1, &QAction::triggered, this, [this] { AlterarNomeMaterial(); });
  for (QAction* a : {InserirFornecedor1, InserirFornecedor2})
    connect(a, &QAction::triggered, this, [this] { InserirFornecedor(); });
  for (QAction* a : {DescontoFornecedor1, DescontoFornecedor2})
    connect(a, &QAction::triggered, this, [this] { DescontoFornecedor(); });
  connect(ExcluirFornecedor2, &QAction::triggered, this, [this] { ExcluirFornecedor(); });
  AoClicar(Fechar1, [this] { Close(); });
  connect(eArq, &QLineEdit::textChanged, this, [this](const QString& arquivo) {
    setWindowTitle(QStringLiteral("Zelkor Cotação - ") + QFileInfo(QString(arquivo).replace(u'\\', u'/')).fileName());
  });
  QDir().mkpath(ResolverCaminho(QStringLiteral("\\eTeto")));
  LigarOrdemCompra();
  LigarRelatorios();
  PrepararTrocaCotacao();
}

TMovCot::~TMovCot() = default;

void TMovCot::showEvent(QShowEvent* e) {
  TForm::showEvent(e);
  if (aberto_) return;
  aberto_ = true;
  limpou = false;
  if (PerguntarCotacaoAcimaTeto()) return;
  Abrir();
}

QList<int> TMovCot::Escolher(const QString& sql, const QString& titulo) {
  cdsAux->Esvaziar();
  const ResultadoPg r = ExecutarMeu(sql);
  for (int i = 0; i < r.Linhas(); ++i) {
    cdsAux->Append();
    cdsAux->FieldByName("Sel")->SetAsBoolean(false);
    if (!r.Nulo(i, 0)) cdsAux->FieldByName("Cod")->SetAsInteger(InteiroEm(r, i, 0));
    cdsAux->FieldByName("Des")->SetAsString(TextoEm(r, i, 1).left(25));
    cdsAux->Post();
  }
  QList<int> codigos;
  if (r.Linhas() < 2) {
    if (r.Linhas() == 1 && !r.Nulo(0, 0)) codigos << InteiroEm(r, 0, 0);
    return codigos;
  }
  cdsAux->First();
  TMovCotEscolha painel(*cdsAux, titulo, this);
  if (painel.ShowModal() != mrOk) return codigos;
  for (cdsAux->First(); !cdsAux->Eof(); cdsAux->Next())
    if (cdsAux->FieldByName("Sel")->AsBoolean() && !cdsAux->FieldByName("Cod")->IsNull())
      codigos << cdsAux->FieldByName("Cod")->AsInteger();
  return codigos;
}

ResultadoPg RequisicoesCotacao(const QString& condicao, const QVariantList& valores) {
  return ExecutarMeu(QStringLiteral("select cot.cod, cot.dat, cot.codcencus, mercador.codsecmer, secmer.secmer, mercador.mer, "
                                    "itecot.codmer, cencus.cencus from cot "
                                    "left join itecot on itecot.codcot = cot.cod "
                                    "left join mercador on mercador.cod = itecot.codmer "
                                    "left join secmer on secmer.cod = mercador.codsecmer "
                                    "left join cencus on cencus.cod = cot.codcencus where ") +
                         condicao + QStringLiteral(" order by cot.cod, itecot.cod"),
                     valores);
}

void TMovCot::Abrir() {
  AbrirArquivoCotInicio();
  centros_ = Escolher(QStringLiteral("select distinct cot.codcencus, cencus.cencus from cot "
                                     "left join itecot on itecot.codcot = cot.cod "
                                     "left join cencus on cencus.cod = cot.codcencus where itecot.envcot = 0"),
                      QStringLiteral("Selecionar Centro de Custo"));
  secoes_ = Escolher(QStringLiteral("select distinct mercador.codsecmer, secmer.secmer from cot "
                                    "left join itecot on itecot.codcot = cot.cod "
                                    "left join mercador on mercador.cod = itecot.codmer "
                                    "left join secmer on secmer.cod = mercador.codsecmer where itecot.envcot = 0"),
                     QStringLiteral("Selecionar Seção dos itens"));
  const ResultadoPg r = RequisicoesCotacao(
      QStringLiteral("itecot.envcot = 0 and (itecot.exdtet <> 1 or itecot.exdtet is null) and itecot.envreqcom <> 1 "
                     "and ($1::integer[] is null or cot.codcencus = any($1::integer[])) "
                     "and ($2::integer[] is null or mercador.codsecmer = any($2::integer[]))"),
      {centros_.isEmpty() ? QVariant() : QVariant(VetorPg(centros_)),
       secoes_.isEmpty() ? QVariant() : QVariant(VetorPg(secoes_))});
  PreencherRequisicoes(r);
  if (r.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Não existe itens para serem enviados aos fornecedores"),
                   QStringLiteral(" Será listado itens que estão aguardando resposta dos fornecedores"), 4, 1);
    ImportarCotacao();
    return;
  }
  EnviarEmailFornecedores1->setEnabled(true);
  pReq->setVisible(true);
}

void TMovCot::PreencherRequisicoes(const ResultadoPg& r) {
  tcotSel->Esvaziar();
  for (int i = 0; i < r.Linhas(); ++i) {
    tcotSel->Append();
    tcotSel->FieldByName("Sel")->SetAsBoolean(true);
    tcotSel->FieldByName("Cod")->SetAsInteger(InteiroEm(r, i, 0));
    if (!r.Nulo(i, 1)) tcotSel->FieldByName("Dat")->SetValue(QDate::fromString(r.Texto(i, 1), Qt::ISODate));
    tcotSel->FieldByName("CodCenCus")->SetAsInteger(InteiroEm(r, i, 2));
    if (!r.Nulo(i, 3)) tcotSel->FieldByName("CodSecMer")->SetAsInteger(InteiroEm(r, i, 3));
    tcotSel->FieldByName("SecMer")->SetAsString(TextoEm(r, i, 4).left(25));
    tcotSel->FieldByName("Mer")->SetAsString(TextoEm(r, i, 5).left(35));
    tcotSel->FieldByName("CodMer")->SetAsInteger(InteiroEm(r, i, 6));
    tcotSel->FieldByName("CenCus")->SetAsString(TextoEm(r, i, 7).left(40));
    tcotSel->Post();
  }
  tcotSel->First();
}

void TMovCot::MarcarRequisicoes(int op) {
  if (tcotSel->RecordCount() < 2) return;
  MarcarLinhasCotacao(*tcotSel, op);
}

void TMovCot::Cotar() {
  EscolhaCotacao e;
  e.Importando = vImportando;
  for (tcotSel->First(); !tcotSel->Eof(); tcotSel->Next()) {
    if (!tcotSel->FieldByName("Sel")->AsBoolean()) continue;
    e.Requisicoes << tcotSel->FieldByName("Cod")->AsInteger();
    e.Produtos << tcotSel->FieldByName("CodMer")->AsInteger();
    if (!tcotSel->FieldByName("CodSecMer")->IsNull()) e.Secoes << tcotSel->FieldByName("CodSecMer")->AsInteger();
  }
  tcotSel->First();
  QString erro;
  if (!cotacao->Montar(e, CodEstoqueAtual, Relogio::Agora().date(), erro))
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|") + erro, 1, 1);
  Atualizar();
}

void TMovCot::Atualizar() {
  cotacao->tCot->First();
  cotacao->tFor->First();
}

void TMovCot::AlterarItem() {
  TabelaMemoria& t = *cotacao->tCot;
  if (t.IsEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Não há item para ser alterado"), 4, 1);
    return;
  }
  const TField* coluna = gCot->SelectedField();
  const QString campo = coluna ? coluna->FieldName() : QString();
  const bool preco = campo.startsWith(QStringLiteral("VALU"), Qt::CaseInsensitive);
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  d->Alterando = true;
  d->vMudValUni = true;
  d->lVal->setText(QStringLiteral("Vlr Compra:"));
  d->ePorCom->setVisible(false);
  d->lPorCom->setVisible(false);
  d->eValCus->setVisible(false);
  d->lValCus->setVisible(false);
  TmovInsPro::AtivarBanda(d->pNovValVen, false);
  TmovInsPro::AtivarBanda(d->pNumLot, false);
  d->TipMov = QStringLiteral("CadPedEnt");
  d->eTam->setText(CelulaTexto(t.FieldByName("codtam")));
  d->eCodPad->setText(CelulaTexto(t.FieldByName("codpad")));
  d->eQua->setText(t.FieldByName("qua")->AsCurrency().TextoSimples().replace(u'.', u','));
  d->eCodMer->setText(TextoEm(ExecutarMeu(QStringLiteral("select coalesce(codbar, '') from mercador where cod = $1"),
                                          {t.FieldByName("CodMer")->AsInteger()}),
                              0, 0));
  d->mDesIte->setPlainText(CelulaTexto(t.FieldByName("DesIte")));
  // A price column shows its own price ("0" when empty).
  if (preco)
    d->eVal->setText(coluna->IsNull() ? QStringLiteral("0") : coluna->AsCurrency().TextoSimples().replace(u'.', u','));
  else if (coluna && !coluna->IsNull())
    d->eVal->setText(coluna->AsString());
  const bool ok = d->ShowModal() == mrOk;
  const QString val = d->eVal->text(), qua = d->eQua->text(), des = d->mDesIte->toPlainText();
  delete d.data();
  if (!ok) return;
  try {
    t.Edit();
    if (preco) t.FieldByName(campo)->SetAsCurrency(ConverterMoeda(val));
    else if (campo.startsWith(QStringLiteral("QUA"), Qt::CaseInsensitive)) t.FieldByName(campo)->SetAsCurrency(ConverterMoeda(qua));
    t.FieldByName("DesIte")->SetAsString(des);
    t.Post();
  } catch (const std::exception&) {
    if (t.Editando()) t.Cancel();
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível alterar"), 1, 1);
    return;
  }
  const int item = t.FieldByName("CodIteCot")->AsInteger();
  HabilitarOrdemCompra(true);
  cotacao->Recalcular();
  t.Locate("CodIteCot", item);
}

void TMovCot::InserirFornecedor() {
  eCodFor->SetText(QString());
  pInsFor->adjustSize();   // hidden in the form's layout, it has no size of its own yet
  if (ExibirPainelModal(pInsFor, QStringLiteral("Inserir Fornecedor"), QStringLiteral("fInsFor")) != mrOk) return;
  const QString codigo = eCodFor->Text();
  if (codigo.trimmed().toInt() <= 0) return;
  const int centro = cotacao->tCot->IsEmpty() ? 0 : cotacao->tCot->FieldByName("CodCenCus")->AsInteger();
  if (cotacao->InserirFornecedor(codigo.trimmed().toInt(), centro) == Cotacao::ResultadoInsercao::RegiaoDiferente)
    ExibirMensagem(QStringLiteral("Região diferente"), QStringLiteral("Entre Centro de Custo e Fornecedor. Verificar os cadastros"),
                   4, 1);
  Atualizar();
}

void TMovCot::ExcluirFornecedor() {
  if (cotacao->tFor->IsEmpty()) return;
  const QString nome = cotacao->tFor->FieldByName("For")->AsString();
  if (ExibirMensagem(QStringLiteral("Excluir Fornecedor"), QStringLiteral(" Excluir o fornecedor ") + nome, 2, 2) != 1) return;
  cotacao->ExcluirFornecedor(cotacao->SlotAtual());
  Atualizar();
}

void TMovCot::DescontoFornecedor() {
  int resposta = 0;
  QString valor;
  PerguntarValor(QStringLiteral("Aplicar Desconto"), QStringLiteral(" Percentual de Desconto"), QString(), 2, resposta, valor);
  try {
    cotacao->AplicarDesconto(ConverterMoeda(valor));
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), TextoDaFalha(e), 1, 1);
  }
  Atualizar();
}

// The supplier register opens on the supplier, by the main window.
void TMovCot::AbrirFornecedor() {
  if (cotacao->tFor->IsEmpty()) return;
  if (!VerificarAcesso(QStringLiteral("CadFor"))) return;
  Pg.gAbrirQuem = QStringLiteral("forneced");
  Pg.gCampoProcurado = QStringLiteral("cod");
  Pg.gValorProcurado = cotacao->tFor->FieldByName("CodFor")->AsString();
  Pg.gFechouCadastro = false;
  Pg.gTentouAbrir = false;
}

void TMovCot::ExcluirMaterial() {
  TabelaMemoria& t = *cotacao->tCot;
  if (t.IsEmpty()) return;
  if (ExibirMensagem(QStringLiteral("Excluindo Material"),
                     QStringLiteral("Confirma Exclusão do material:|") + t.FieldByName("Mat")->AsString(), 2, 2) != 1)
    return;
  t.Delete();
  cotacao->MarcarTodos();
}

void TMovCot::AlterarNomeMaterial() {
  TabelaMemoria& t = *cotacao->tCot;
  if (t.IsEmpty()) return;
  int resposta = 0;
  QString nome;
  PerguntarValor(QStringLiteral("Alterar Nome"), QStringLiteral("Material:"), t.FieldByName("Mat")->AsString(), 0, resposta,
                 nome);
  if (resposta != mrOk) return;
  t.Edit();
  t.FieldByName("Mat")->SetAsString(nome.left(255));
  t.Post();
  cotacao->MarcarTodos();
}

// In the item grid a key pressed with Ctrl switches the current item's mark.
bool TMovCot::eventFilter(QObject* alvo, QEvent* e) {
  if (alvo == gCot && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->modifiers() & Qt::ControlModifier) && k->key() != Qt::Key_Control && !cotacao->tCot->IsEmpty()) {
      TField* sel = cotacao->tCot->FieldByName("Sel");
      cotacao->tCot->Edit();
      sel->SetAsBoolean(!sel->AsBoolean());
      cotacao->tCot->Post();
      return true;
    }
  }
  return TForm::eventFilter(alvo, e);
}
