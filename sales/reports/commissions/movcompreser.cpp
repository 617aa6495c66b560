#include "sales/reports/commissions/movcompreser.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>

#include "foundation/datas/datas.h"
#include "foundation/db/campos_lista.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/getcon.h"
#include "foundation/ui/paineis.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/commissions/baixa_maoobra.h"
#include "sales/reports/commissions/listagem_maoobra.h"
#include "foundation/texto/formato_n.h"
#include "ui_movcompreser.h"

namespace {
const CampoLista kCamposMaoObra[] = {
    {"Sel", TFieldType::ftBoolean, 0, " ", ""},
    {"CodVen", TFieldType::ftString, 3, "Cód", ""},
    {"Ven", TFieldType::ftString, 20, "Vendedor", ""},
    {"CodPedSai", TFieldType::ftString, 8, "Pedido", ""},
    {"PlaVei", TFieldType::ftString, 8, "Placa", ""},
    {"Mer", TFieldType::ftString, 40, "Mercadoria", ""},
    {"Com", TFieldType::ftNumeric, 0, "Comissão", "#,##0.00"},
    {"ValCom", TFieldType::ftNumeric, 0, "Valor Comissão", "#,##0.00"},
    {"desIte", TFieldType::ftMemo, 0, "", ""},
    {"CodMaoObr", TFieldType::ftInteger, 0, "", ""},
    {"CodPag", TFieldType::ftInteger, 0, "Pagar", ""},
};

const QString kChaveSplitterMaoObra = QStringLiteral("SplitterComMO");
const QString kArquivoListagemMaoObra = QStringLiteral("\\ini\\movComPreSer.ini");

QDate DataMaoObra(const QString& texto) {
  QDate d;
  return ValidarData(texto) && LerData(texto, d) ? d : QDate();
}

Decimal DecimalDaLista(const QVariant& v) {
  return v.isNull() ? Decimal() : Decimal::LerSimples(v.toString()).value_or(Decimal());
}
}  // namespace

tmovComPreSer::tmovComPreSer(QWidget* dono) : TForm(dono) {
  Ui::tmovComPreSer ui;
  ui.setupUi(this);
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, eCodPag = ui.eCodPag, eDatPag = ui.eDatPag;
  eCodVen = ui.eCodVen, eCodCat = ui.eCodCat;
  rbPag = ui.rbPag, rbAPag = ui.rbAPag, rbAmb = ui.rbAmb;
  Button1 = ui.Button1, Button2 = ui.Button2, Button3 = ui.Button3, SpeedButton1 = ui.SpeedButton1;
  bImp = ui.bImp, bImpRes = ui.bImpRes;
  SplitterComMO = ui.SplitterComMO;
  dbMovComMO = ui.dbMovComMO;
  sgSom = ui.sgSom;
  mDesIte = ui.mDesIte;
  pAju = ui.pAju;
  setWindowState(windowState() | Qt::WindowMaximized);
  eDatPag->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  UnidadeValorMaoObra();
  CriarLista();
  PrepararFormulario(*this);
  const int altura = LerValorIni(kArquivoConfig, SecaoUsuario(*this), kChaveSplitterMaoObra, QString()).toInt();
  if (altura > 0) SplitterComMO->setSizes({altura, qMax(60, SplitterComMO->height() - altura)});
  sgSom->setColumnCount(4);
  sgSom->setHorizontalHeaderLabels(
      {QStringLiteral("Cód"), QStringLiteral("Vendedor"), QStringLiteral("Total Vendas"), QStringLiteral("Comissão")});
  sgSom->verticalHeader()->hide();
  sgSom->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const QFontMetrics m(sgSom->font());
  const QString larguras[] = {QStringLiteral("000"), QStringLiteral("Vendedor") + QString(10, u' '), QString(),
                              QStringLiteral("00.000,00")};
  for (int c = 0; c < 4; ++c)
    sgSom->setColumnWidth(c, qMax(m.horizontalAdvance(larguras[c]), m.horizontalAdvance(sgSom->horizontalHeaderItem(c)->text())) + 12);
  sgSom->setColumnHidden(2, true);
  connect(Button1, &QPushButton::clicked, this, [this] { Aplicar(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Baixar(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Configurar(); });
  connect(bImp, &QPushButton::clicked, this, [this] { Imprimir(false); });
  connect(bImpRes, &QPushButton::clicked, this, [this] { Imprimir(true); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] {
    ExibirPainelModal(pAju, QStringLiteral("Como é feito o cálculo de comissão?"), QStringLiteral("AjudaComPreSer"));
  });
  connect(ui.bFecAju, &QPushButton::clicked, this, [this] {
    if (TForm* dialogo = FormularioDe(pAju)) dialogo->SetModalResult(mrOk);
  });
  eCodVen->OnChange = [this](tEditFind&) { Desaplicar(); };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    SalvarEstadoFormulario(f, acao);
    GravarValorIni(kArquivoConfig, SecaoUsuario(*this), kChaveSplitterMaoObra, QString::number(dbMovComMO->height()));
  };
}

void tmovComPreSer::CriarLista() {
  tMovComMO = new TabelaMemoria(this);
  tMovComMO->setObjectName(QStringLiteral("tMovComMO"));
  AdicionarCamposLista(*tMovComMO, kCamposMaoObra);
  tMovComMO->Open();
  dsMovComMO = new TDataSource(this);
  dsMovComMO->SetDataSet(tMovComMO);
  dbMovComMO->SetDataSource(dsMovComMO);
  dbMovComMO->verticalHeader()->setDefaultSectionSize(30);
  dbMovComMO->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(dsMovComMO, &TDataSource::registroMudou, this, [this] { MostrarDescricao(); });
  connect(dsMovComMO, &TDataSource::dadosMudaram, this, [this] { MostrarDescricao(); });
}

void tmovComPreSer::MostrarDescricao() {
  mDesIte->setPlainText(tMovComMO->IsEmpty() ? QString() : tMovComMO->FieldByName(QStringLiteral("desIte"))->AsString());
}

// A filter changed: the list no longer answers it.
void tmovComPreSer::Desaplicar() {
  Button2->setEnabled(false);
  impresso_ = false;
}

bool tmovComPreSer::LerFiltro(FiltroMaoObra& f) {
  f.inicio = DataMaoObra(eDatIni->text());
  f.fim = DataMaoObra(eDatFin->text());
  if (!f.inicio.isValid() || !f.fim.isValid()) {
    ExibirMensagem(QStringLiteral("Não pode aplicar"), QStringLiteral("Data Inicial ou Final não é válida"), 1, 1);
    eDatFin->setFocus();
    return false;
  }
  f.situacao = rbPag->isChecked() ? SituacaoMaoObra::Paga
               : rbAmb->isChecked() ? SituacaoMaoObra::Ambas
                                    : SituacaoMaoObra::APagar;
  f.funcionario = eCodVen->Text().trimmed().toInt();
  f.pagar = eCodPag->text().trimmed().toInt();
  return true;
}

void tmovComPreSer::Aplicar() {
  FiltroMaoObra f;
  if (!LerFiltro(f)) return;
  Button2->setEnabled(true);
  impresso_ = false;
  PreencherLista(ListarMaoObra(f), UnidadeValorMaoObra());
  dbMovComMO->setFocus();
}

// A labour line whose sale is gone: removed, with the two notices.
void tmovComPreSer::CorrigirSemVenda(const LinhaMaoObra& l) {
  ExibirMensagem(QStringLiteral("Comissão com problema"),
                 QStringLiteral("Está ficando comissao de mao de obra|sem pedido.||Avisar o Analista de Sistemas responsável."),
                 1, 1);
  if (ExcluirMaoObraSemVenda(l.CodMaoObr))
    ExibirMensagem(QStringLiteral("Comissão corrigida"),
                   QStringLiteral("Mesmo assim avisar o Analista de Sistemas.|Favor click em aplicar novamente"), 4, 1);
}

void tmovComPreSer::PreencherLista(const QList<LinhaMaoObra>& linhas, const QString& unidadeValor) {
  tMovComMO->AfterPost = nullptr;
  tMovComMO->DisableControls();
  tMovComMO->Esvaziar();
  const auto campo = [this](const char* n) { return tMovComMO->FieldByName(QLatin1String(n)); };
  comPlaca_ = false;
  for (const LinhaMaoObra& l : linhas) {
    if (l.Com == Decimal()) continue;
    if (!l.CodPedSai) {
      CorrigirSemVenda(l);
      continue;
    }
    tMovComMO->Append();
    campo("Sel")->SetAsBoolean(true);
    campo("CodVen")->SetAsString(QString::number(l.CodVen).rightJustified(3, u'0').left(3));
    campo("Ven")->SetAsString(l.Ven.left(20));
    campo("CodPedSai")->SetAsString(QString::number(l.CodPedSai));
    campo("PlaVei")->SetAsString(l.PlaVei);
    campo("Mer")->SetAsString(l.Mer.left(40));
    campo("Com")->SetAsCurrency(l.Com);
    campo("ValCom")->SetAsCurrency(PorComissao(l, unidadeValor));
    campo("desIte")->SetAsString(l.desIte);
    campo("CodMaoObr")->SetAsInteger(l.CodMaoObr);
    campo("CodPag")->SetAsInteger(l.CodPag);
    tMovComMO->Post();
    comPlaca_ = comPlaca_ || !l.PlaVei.isEmpty();
  }
  campo("PlaVei")->Visible = VendaTemPlacaMaoObra();
  tMovComMO->First();
  tMovComMO->EnableControls();
  Somar2();
  tMovComMO->AfterPost = [this](TDataSet&) { Somar2(); };
  MostrarDescricao();
}

QList<LinhaMaoObra> tmovComPreSer::LinhasDaLista(bool soMarcadas) const {
  QList<LinhaMaoObra> linhas;
  const auto campo = [this](const char* n) { return tMovComMO->FieldByName(QLatin1String(n)); };
  for (int i = 1; i <= tMovComMO->RecordCount(); ++i) {
    const auto valor = [&](const char* n) { return tMovComMO->ValorNaLinha(i, campo(n)); };
    if (soMarcadas && !valor("Sel").toBool()) continue;
    LinhaMaoObra l;
    l.CodVen = valor("CodVen").toInt();
    l.Ven = valor("Ven").toString();
    l.CodPedSai = valor("CodPedSai").toInt();
    l.PlaVei = valor("PlaVei").toString();
    l.Mer = valor("Mer").toString();
    l.Com = DecimalDaLista(valor("Com"));
    l.ValCom = DecimalDaLista(valor("ValCom"));
    l.desIte = valor("desIte").toString();
    l.CodMaoObr = valor("CodMaoObr").toInt();
    l.CodPag = valor("CodPag").toInt();
    linhas << l;
  }
  return linhas;
}

void tmovComPreSer::Somar2() {
  QList<TotalMaoObra> totais = TotaisMaoObra(LinhasDaLista(true));
  Decimal geral;
  for (const TotalMaoObra& t : totais) geral += t.total;
  sgSom->setRowCount(totais.isEmpty() ? 0 : int(totais.size()) + 1);
  const auto celula = [this](int linha, int coluna, const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    if (coluna >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sgSom->setItem(linha, coluna, item);
  };
  for (int i = 0; i < totais.size(); ++i) {
    celula(i, 0, QString::number(totais[i].CodVen).rightJustified(3, u'0'));
    celula(i, 1, totais[i].Ven);
    celula(i, 3, FormatoNDecimal(totais[i].total, 9));
  }
  if (totais.isEmpty()) return;
  celula(int(totais.size()), 0, QStringLiteral("Total"));
  celula(int(totais.size()), 3, FormatoNDecimal(geral, 9));
}

void tmovComPreSer::Configurar() {
  if (!VerificarPermissao(QStringLiteral("configurar"), QStringLiteral("MovComMO"), QStringLiteral("Não pode configurar")))
    return;
  UnidadeValorMaoObra();
  tgetCon dialogo;
  dialogo.arquivo = ResolverCaminho(QStringLiteral("\\ini\\PreSer.cfg"));
  dialogo.section = QStringLiteral("parametros");
  dialogo.ShowModal();
}

void tmovComPreSer::Imprimir(bool resumida) {
  OpcoesListagemMaoObra o;
  o.titulo = windowTitle();
  o.comPlaca = comPlaca_;
  ExecutarRelatorioTexto(relatorio_, PastaSistema + kArquivoListagemMaoObra, [this, o, resumida] {
    if (!relatorio_) return;
    impresso_ = true;
    const QList<LinhaMaoObra> marcadas = LinhasDaLista(true);
    if (resumida)
      ImprimirMaoObraResumida(*relatorio_, TotaisMaoObra(marcadas), o);
    else
      ImprimirMaoObraDetalhada(*relatorio_, marcadas, o);
  });
}

// Steps that refuse before anything is written.
bool tmovComPreSer::ConferirBaixa(const QList<LinhaMaoObra>& marcadas, QDate& data) {
  data = DataMaoObra(eDatPag->text());
  if (!data.isValid()) {
    ExibirMensagem(QStringLiteral("Não pode Movimentar"), QStringLiteral("Data Inválida"), 1, 1);
    eDatPag->setFocus();
    return false;
  }
  if (marcadas.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao Movimentar"), QStringLiteral("Nenhum pedido selecionado"), 1, 1);
    return false;
  }
  for (const LinhaMaoObra& l : LinhasDaLista(false)) {
    if (l.CodPag > 0) {
      ExibirMensagem(QStringLiteral("Erro ao Movimentar"), QStringLiteral("Há comissões que já foram pagas"), 1, 1);
      return false;
    }
  }
  return true;
}

void tmovComPreSer::Baixar() {
  const QList<LinhaMaoObra> marcadas = LinhasDaLista(true);
  PedidoBaixaMaoObra p;
  if (!ConferirBaixa(marcadas, p.data)) return;
  for (const TotalMaoObra& t : TotaisMaoObra(marcadas)) {
    FuncionarioBaixaMaoObra f{t.CodVen, t.Ven, t.total, {}};
    for (const LinhaMaoObra& l : marcadas)
      if (l.CodVen == t.CodVen) f.maoObra << l.CodMaoObr;
    p.funcionarios << f;
  }
  const FalhaBaixaMaoObra semFornecedor = FuncionarioSemFornecedor(p.funcionarios);
  if (!semFornecedor.titulo.isEmpty()) {
    ExibirMensagem(semFornecedor.titulo, semFornecedor.texto, 1, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Efetuar Baixa"), QStringLiteral("Confirma?"), 2, 2) != 1) return;
  if (const int categoria = eCodCat->Text().trimmed().toInt()) p.categoria = categoria;
  const ResultadoBaixaMaoObra r = BaixarMaoObra(p);
  for (const FalhaBaixaMaoObra& f : r.falhas) ExibirMensagem(f.titulo, f.texto, 1, 1);
  if (!impresso_ && ExibirMensagem(QStringLiteral("Movimento não impresso"), QStringLiteral("Deseja imprimí-lo?"), 2, 2) == 1)
    Imprimir(false);
  Aplicar();
  if (!r.pagares.isEmpty()) ExibirMensagem(QStringLiteral("Efetuar Baixa"), QStringLiteral("Baixa efetuada"), 4, 1);
}
