#include "purchasing/orders/cordcom.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/boletos.h"
#include "business/formulario_itens.h"
#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/telas.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "purchasing/orders/itens_ordem.h"
#include "sales/order/itementry/desenho_descricao_item.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_cordcom.h"

namespace {

struct ColunaOrdem {
  int coluna;
  const char* titulo;
  int largura;   // characters; -1 hidden; -2 the quantity format's width; -3 the product name's size
};

const ColunaOrdem kColunasOrdem[] = {
    {0, "", -1},         {1, "", -1},        {2, "", -1},         {3, "Referência", 13}, {4, "Mercadoria", -3},
    {5, "Uni", 2},       {6, "Qtd Pendente", -2}, {7, "Vlr Unit", 8},  {8, "Vlr Total", 9},   {9, "%Com", -1},
    {10, "Vlr Cust", -1}, {11, "Vlr TotC", -1}, {12, "", -1},     {13, "", -1},          {14, "", -1},
    {15, "Tam", 3},      {16, "Cód", 3},     {17, "Padrão", 15},  {18, "%IPI", 5},       {19, "$IPI", 6},
    {20, "", -1},        {21, "Qtd Pedida", -2},
};

// "6.2" of the configuration: the format "%6.2n" and its width 6.
QString FormatoConfigOrdem(const char* chave, int* largura = nullptr) {
  const QString valor = LerTabelaConfig(QString::fromLatin1(chave), QStringLiteral("6.2"));
  if (largura) *largura = valor.section(u'.', 0, 0).toInt();
  return QStringLiteral("%") + valor + QStringLiteral("n");
}

int TamanhoNomeMercadoria() {
  const int n = TamanhoCampoTabela(QStringLiteral("mercador"), QStringLiteral("mer"));
  return n > 0 ? n : 60;
}

}  // namespace

tCadOrdCom::tCadOrdCom(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("OrdCom"));
  p->SetIndexFieldNames(QStringLiteral("cod"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tCadOrdCom ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod, eDat = ui.eDat, eCodFor = ui.eCodFor, eCodCat = ui.eCodCat, eDatPreFat = ui.eDatPreFat;
  eNumPed = ui.eNumPed, eCli = ui.eCli, eCat = ui.eCat;
  lTemCom = ui.lTemCom, lValLiq = ui.lValLiq, lConPag = ui.lConPag, Image1 = ui.Image1, lSomaItem = ui.lSomaItem;
  BitBtn1 = ui.BitBtn1, SpeedButton3 = ui.SpeedButton3, SpeedButton1 = ui.SpeedButton1, bReCriPar = ui.bReCriPar;
  bImprimir = ui.bImprimir, bEnvEmail = ui.bEnvEmail;
  sgIte = ui.sgIte, sgTot = ui.sgTot, sgTem = ui.sgTem, gParPed = ui.gParPed, dbOrdCom = ui.dbOrdCom;
  tDbGridNew1 = ui.tDbGridNew1, pGerCom = ui.pGerCom, pEnvPedSai = ui.pEnvPedSai;
  bInserirEnt = ui.bInserirEnt, bZerar = ui.bZerar, bSomarItem = ui.bSomarItem, bConfirmaEnt = ui.bConfirmaEnt;
  LucratividadedoPedido1 = ui.LucratividadedoPedido1, Fornecedor1 = ui.Fornecedor1, GerarCompra1 = ui.GerarCompra1;
  ConcluirOrdemCompra1 = ui.ConcluirOrdemCompra1, ImportarXML1 = ui.ImportarXML1;
  Orcamento1 = ui.Orcamento1, ConfigurarImpressao1 = ui.ConfigurarImpressao1, Fechar1 = ui.Fechar1;
  LigarBotoesPainel(ui.bConfirmaOrd, ui.bCancelaOrd);
  LigarBotoesPainel(ui.bConfirmaEnt, ui.bCancelaEnt);
  sgTem->setVisible(false);
  Image1->setVisible(false);
  Timer1 = CriarRelogioFormulario(this, [this] { Timer1Timer(); });

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(bReCriPar, &QPushButton::clicked, this, [this] { bReCriParClick(); });
  connect(LucratividadedoPedido1, &QAction::triggered, this, [this] { LucratividadeClick(); });
  connect(Fornecedor1, &QAction::triggered, this, [this] { FornecedorClick(); });
  connect(GerarCompra1, &QAction::triggered, this, [this] { GerarCompraClick(); });
  connect(ConcluirOrdemCompra1, &QAction::triggered, this, [this] { ConcluirOrdemCompraClick(); });
  connect(ImportarXML1, &QAction::triggered, this, [this] { ImportarXmlClick(); });
  AoClicar(Fechar1, [this] { Close(); });
  connect(bZerar, &QPushButton::clicked, this, [this] { ZerarEntrega(); });
  connect(bSomarItem, &QPushButton::clicked, this, [this] { SomarItemEntrega(); });
  connect(tDbGridNew1, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { DuplicarLinhaEntrega(linha); });
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (campo && (campo->FieldName().compare(QLatin1String("CodFor"), Qt::CaseInsensitive) == 0 ||
                  campo->FieldName().compare(QLatin1String("CodCat"), Qt::CaseInsensitive) == 0))
      MostrarNomes();
  });
  OnShow = [this](TForm&) { FormShow(); };
  p->OnNewRecord = [this](TDataSet&) { NovaOrdem(); };
  p->BeforeEdit = [this](TDataSet&) { AntesDeEditar(); };
  p->BeforeDelete = [this](TDataSet&) { AntesDeExcluir(); };
  p->AfterScroll = [this](TDataSet&) { dspDataChange(); };
  p->AfterPost = [this](TDataSet&) { dspDataChange(); };
  p->AfterCancel = [this](TDataSet&) { dspDataChange(); };
  FormCreate();
}

tCadOrdCom::~tCadOrdCom() = default;

void tCadOrdCom::FormCreate() {
  const bool empresa = CategoriaAtual != 0;
  if (empresa) {
    p->SetFilter(QStringLiteral("CodCat=") + QString::number(CategoriaAtual));
    p->SetFiltered(true);
  }
  eCodCat->setEnabled(!empresa);
  eCat->setEnabled(!empresa);
  vForQua = FormatoConfigOrdem("ForQuaCom", &vTamForQua);
  vForVal = FormatoConfigOrdem("ForValCom");
  AplicarDisposicaoCabecalho();
  PrepararGrades();
  PrepararImpressao();
  PrepararCadastroLista(*p, Lista1, findChild<TDBGrid*>(QStringLiteral("DBGrid1")), pDad, false);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, findChild<TDBGrid*>(QStringLiteral("DBGrid1")), pDad);
  CodPedAtu = 0;
  dspDataChange();
  Timer1->start();
}

// The header controls where the installation placed them.
void tCadOrdCom::AplicarDisposicaoCabecalho() {
  AplicarLargurasCabecalho(objectName(), pDad);
}

void tCadOrdCom::PrepararGrades() {
  QFont fonte = sgIte->font();
  fonte.setPointSize(12);
  sgIte->setFont(fonte);
  sgTot->setFont(fonte);
  const QFontMetrics fm(fonte);
  const int m = fm.horizontalAdvance(QLatin1Char('M'));
  QStringList titulos;
  PrepararGradesItens(sgIte, sgTot, 22, fm);
  const auto& cad = RegCli.Cadastro[EmpresaAtual];
  const bool ipi = cad.NotaFiscal && CodigoImpostoIPI > 0 &&
                   ExecutarMeu(QStringLiteral("select 1 from imposto where cod = $1 and exiped = 1"), {CodigoImpostoIPI}).Linhas() > 0;
  for (const ColunaOrdem& c : kColunasOrdem) {
    titulos << QString::fromUtf8(c.titulo);
    const int largura = c.largura == -2 ? vTamForQua : c.largura == -3 ? TamanhoNomeMercadoria() : c.largura;
    bool oculta = largura < 0;
    if (c.coluna == 15) oculta = !cad.CadMer_Tamanho;
    if (c.coluna == 16 || c.coluna == 17) oculta = !cad.CadMer_Padrao;
    if (c.coluna == 18 || c.coluna == 19) oculta = !ipi;
    for (QTableWidget* g : {sgIte, sgTot}) {
      g->setColumnWidth(c.coluna, std::max(0, largura) * m + 4);
      g->setColumnHidden(c.coluna, oculta);
    }
  }
  sgIte->setHorizontalHeaderLabels(titulos);
  DesenharDescricaoItens(sgIte, 4);
  InserirItensAoEntrarNaGrade(sgIte, *p, [this] { BitBtn1Click(); });
  connect(sgIte, &QTableWidget::currentCellChanged, this, [this](int linha) { MostrarFoto(linha); });
  gParPed->setColumnCount(2);
  gParPed->setHorizontalHeaderLabels({QStringLiteral("Vencimento"), QStringLiteral("Valor")});
  gParPed->verticalHeader()->hide();
  gParPed->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// "Mercadoria" gives up characters until the grid fits (not below 19).
void tCadOrdCom::EncolherMercadoria() {
  const int m = QFontMetrics(sgIte->font()).horizontalAdvance(QLatin1Char('M'));
  const auto soma = [this] {
    int total = 10;
    for (int c = 0; c < sgIte->columnCount(); ++c)
      if (!sgIte->isColumnHidden(c)) total += sgIte->columnWidth(c) + 1;
    return total;
  };
  int caracteres = (sgIte->columnWidth(4) - 4) / std::max(1, m);
  while (soma() > sgIte->viewport()->width() && caracteres >= 20) {
    --caracteres;
    for (QTableWidget* g : {sgIte, sgTot}) g->setColumnWidth(4, caracteres * m + 4);
  }
}

void tCadOrdCom::FormShow() {
  EncolherMercadoria();
  setWindowTitle(QStringLiteral("Ordem de Compra - ") + Pg.gUsuario);
}

void tCadOrdCom::closeEvent(QCloseEvent* e) {
  if (p->Active() && p->Editando()) p->Post();
  Timer1->stop();
  if (EditandoLayout) GravarLayoutTela(*this, *pDad);
  TForm::closeEvent(e);
}


int tCadOrdCom::CodigoAtual() const {
  return CodigoRegistroAtual(*p);
}

int tCadOrdCom::LinhaDoItem(int cod) const {
  return LinhaDoItemNaGrade(sgIte, cod);
}

Decimal tCadOrdCom::ValorLiquido() const {
  if (!p->Active() || p->IsEmpty()) return Decimal();
  const auto v = [this](const char* campo) { return p->FieldByName(QLatin1String(campo))->AsCurrency(); };
  return LiquidoOrdem(v("ValBru"), v("PorDes"), v("ValFre"), v("ValImp"), v("ValDes"));
}

void tCadOrdCom::MostrarNomes() {
  const auto nome = [this](const char* campo, const char* sql) {
    const TField* f = p->Active() && !p->IsEmpty() ? p->FindField(QLatin1String(campo)) : nullptr;
    if (!f || f->IsNull()) return QString();
    const ResultadoPg r = ExecutarMeu(QLatin1String(sql), {f->AsInteger()});
    return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
  };
  eCli->setText(nome("CodFor", "select coalesce(raz, '') from forneced where cod = $1"));
  eCat->setText(nome("CodCat", "select coalesce(cat, '') from categori where cod = $1"));
}

void tCadOrdCom::dspDataChange() {
  if (!p->Active()) return;
  const bool comCompra = !p->IsEmpty() && p->FieldByName(QStringLiteral("TemCom"))->AsInteger() == 1;
  lTemCom->setVisible(comCompra);
  MostrarNomes();
  lValLiq->setText(FormatarValorItem(QStringLiteral("%n"), ValorLiquido()));
  if (p->State() == TDataSetState::dsBrowse && CodigoAtual() != CodPedAtu) ReconstruirGrade();
  MostrarPlano();
}

void tCadOrdCom::ReconstruirGrade() {
  CodPedAtu = CodigoAtual();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, i.codordcom, i.codmer, coalesce(m.codbar, ''), coalesce(m.mer, ''), coalesce(i.obs, ''), "
                     "coalesce(m.uni, ''), coalesce(i.quaped, 0), coalesce(i.quaent, 0), coalesce(i.ordenc, 0), "
                     "coalesce(i.val, 0), coalesce(i.valcus, 0), coalesce(s.tip::text, ''), coalesce(m.codtam::text, ''), "
                     "coalesce(m.codpad::text, ''), coalesce(pm.padmer, ''), coalesce(ri.ali, 0), coalesce(ri.valimp, 0) "
                     "from iteordcom i left join mercador m on m.cod = i.codmer left join secmer s on s.cod = m.codsecmer "
                     "left join padmer pm on pm.cod = m.codpad "
                     "left join impordcom ri on ri.coditeordcom = i.cod and ri.codimp = $2 "
                     "where i.codordcom = $1 order by m.codbar, i.cod"),
      {CodPedAtu, CodigoImpostoIPI});
  sgIte->setRowCount(r.Linhas());
  for (int l = 0; l < r.Linhas(); ++l) {
    const Decimal quaPed = DecimalEm(r, l, 7), quaEnt = DecimalEm(r, l, 8), val = DecimalEm(r, l, 10);
    const Decimal cus = DecimalEm(r, l, 11);
    const QString pendente = FormatarValorItem(vForQua, QuantidadePendenteOrdem(quaPed, quaEnt, InteiroEm(r, l, 9)));
    DefinirCelula(sgIte, l, 0, TextoEm(r, l, 0).rightJustified(10, u'0'));
    DefinirCelula(sgIte, l, 1, TextoEm(r, l, 1));
    DefinirCelula(sgIte, l, 2, TextoEm(r, l, 2));
    DefinirCelula(sgIte, l, 3, TextoEm(r, l, 3).trimmed());
    DefinirCelula(sgIte, l, 4, TextoEm(r, l, 4).trimmed() + QStringLiteral("\r") + TextoEm(r, l, 5));
    DefinirCelula(sgIte, l, 5, TextoEm(r, l, 6));
    DefinirCelula(sgIte, l, 6, pendente);
    DefinirCelula(sgIte, l, 7, FormatarValorItem(vForVal, val));
    DefinirCelula(sgIte, l, 8, FormatarValorItem(QStringLiteral("%9n"), ConverterMoeda(pendente) * val));
    DefinirCelula(sgIte, l, 10, FormatarValorItem(QStringLiteral("%8n"), cus));
    DefinirCelula(sgIte, l, 11, FormatarValorItem(QStringLiteral("%9n"), (quaPed - quaEnt) * cus));
    DefinirCelula(sgIte, l, 12, TextoEm(r, l, 12));
    DefinirCelula(sgIte, l, 15, TextoEm(r, l, 13));
    DefinirCelula(sgIte, l, 16, TextoEm(r, l, 14));
    DefinirCelula(sgIte, l, 17, TextoEm(r, l, 15));
    if (!sgIte->isColumnHidden(18)) {
      DefinirCelula(sgIte, l, 18, FormatarValorItem(QStringLiteral("%5n"), DecimalEm(r, l, 16)));
      DefinirCelula(sgIte, l, 19, FormatarValorItem(QStringLiteral("%6n"), DecimalEm(r, l, 17)));
    }
    DefinirCelula(sgIte, l, 21, FormatarValorItem(vForQua, quaPed));
    AjustarAlturaDescricaoItem(sgIte, l, 4);
  }
  if (r.Linhas()) sgIte->setCurrentCell(0, 3);
  SomarItems();
}

// The sort of the rights after an insertion; otherwise by reference.
void tCadOrdCom::OrdenarGrade(bool novoItem) {
  int coluna = 3;
  if (novoItem && !VerificarPermissao(QStringLiteral("OrdIteCodBar"), QStringLiteral("CadPedEnt")))
    coluna = VerificarPermissao(QStringLiteral("OrdIteMer"), QStringLiteral("CadPedEnt")) ? 4 : 0;
  sgIte->sortItems(coluna, Qt::AscendingOrder);
}

void tCadOrdCom::SomarItems() {
  Decimal pendente, total, custo;
  for (int l = 0; l < sgIte->rowCount(); ++l) {
    pendente += ConverterMoeda(Celula(sgIte, l, 6));
    total += ConverterMoeda(Celula(sgIte, l, 8));
    custo += ConverterMoeda(Celula(sgIte, l, 11));
  }
  DefinirCelula(sgTot, 0, 6, FormatarValorItem(QStringLiteral("%6n"), pendente));
  DefinirCelula(sgTot, 0, 8, FormatarValorItem(QStringLiteral("%9n"), total));
  DefinirCelula(sgTot, 0, 11, FormatarValorItem(QStringLiteral("%9n"), custo));
}

void tCadOrdCom::MostrarPlano() {
  const std::vector<ParcelaOrdem> plano = LerParcelasOrdem(CodigoAtual());
  gParPed->setRowCount(int(plano.size()));
  QStringList datas;
  for (int i = 0; i < int(plano.size()); ++i) {
    DefinirCelula(gParPed, i, 0, plano[i].Dat.toString(QStringLiteral("dd/MM/yyyy")));
    DefinirCelula(gParPed, i, 1, FormatarValorItem(QStringLiteral("%.2f"), plano[i].Val));
    datas << plano[i].Dat.toString(QStringLiteral("dd/MM/yyyy"));
  }
  const QDate base = CodigoAtual() ? p->FieldByName(QStringLiteral("Dat"))->AsDate() : QDate();
  const QString prazos = base.isValid() && !datas.isEmpty() ? CalcularPrazosVencimentos(datas.join(u';'), nullptr, base) : QString();
  lConPag->setText(prazos.isEmpty() ? QString() : prazos + QStringLiteral(" dias"));
}

void tCadOrdCom::MostrarFoto(int linha) {
  const QString ref = linha >= 0 ? Celula(sgIte, linha, 3).trimmed() : QString();
  const QString arquivo = ref.isEmpty() ? QString() : ResolverCaminho(PastaImagens + QStringLiteral("/") + ref + QStringLiteral("_a.jpg"));
  const QPixmap foto = !arquivo.isEmpty() && QFile::exists(arquivo) ? QPixmap(arquivo) : QPixmap();
  Image1->setPixmap(foto.isNull() ? foto : foto.scaledToHeight(120));
  Image1->setVisible(!foto.isNull());
}

void tCadOrdCom::Timer1Timer() {
  SeguirAlterarDoCabecalho(*this, *p);
}

// Header events.

void tCadOrdCom::NovaOrdem() {
  p->FieldByName(QStringLiteral("ValBru"))->SetAsInteger(0);
  p->FieldByName(QStringLiteral("TemCom"))->SetAsInteger(0);
  p->FieldByName(QStringLiteral("Dat"))->SetAsDate(Relogio::Agora().date());
  if (CategoriaAtual != 0) p->FieldByName(QStringLiteral("CodCat"))->SetAsInteger(CategoriaAtual);
  CodPedAtu = -1;
  sgIte->setRowCount(0);
  SomarItems();
}

void tCadOrdCom::AntesDeEditar() {
  if (p->FieldByName(QStringLiteral("TemCom"))->AsInteger() != 1 ||
      VerificarPermissao(QStringLiteral("AltOrdBai"), QStringLiteral("CadOrdCom")))
    return;
  ExibirMensagem(QStringLiteral("Não Pode Alterar"),
                 QStringLiteral("Seu Usuário Não Possui Permissão Para Alterar Ordem de Compra Baixada"), 1, 1);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tCadOrdCom::AntesDeExcluir() {
  QList<int> itens;
  for (int l = 0; l < sgIte->rowCount(); ++l) itens << Celula(sgIte, l, 0).toInt();
  if (ExcluirOrdem(CodigoAtual(), itens)) QTimer::singleShot(0, this, [this] { Recarregar(); });
  // The rows went in the transaction above; the data set deletes nothing itself.
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tCadOrdCom::Recarregar() {
  p->Refresh();
  CodPedAtu = 0;
  dspDataChange();
}

bool tCadOrdCom::GravarCabecalhoNovo() {
  if (p->Editando()) p->Post();
  return CodigoAtual() > 0;
}
