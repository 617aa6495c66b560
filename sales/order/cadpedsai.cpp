// The sales order form: creation, showing, the 100 ms timer and closing.
#include "sales/order/cadpedsai.h"

#include <QAction>
#include <QHeaderView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/menu.h"
#include "sales/order/guardas_venda.h"
#include "sales/order/itementry/movvenven.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_cadpedsai.h"

namespace {
constexpr int ColunasItensVenda = 21;

// The filter condition of the latest sales: the highest code and janela
// codes before it; empty for every sale.
QString JanelaUltimasVendas(int janela) {
  if (janela <= 0) return {};
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select max(cod) from pedsai"));
  if (r.Linhas() == 0 || r.Nulo(0, 0)) return {};
  return QStringLiteral("cod >= ") + QString::number(InteiroEm(r, 0, 0) - janela);
}

// "%" + value + "n" of a config-table format key.
QString FormatoConfigVenda(const char* chave, const char* padrao) {
  return QStringLiteral("%") + LerTabelaConfig(QLatin1String(chave), QLatin1String(padrao)) + QStringLiteral("n");
}
}  // namespace

tcadPedSai::tcadPedSai(QWidget* dono) : tcadPedSai(VariantePedSaiAntiga(), dono) {}

tcadPedSai::tcadPedSai(const VariantePedSai& variante, QWidget* dono) : TForm(dono), variante_(variante) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("pedsai"));
  // The sales in code order from the first read: the set-up opens its tables
  // without their order and puts it back afterwards, which would read the
  // list a second time; this table opens as it is.
  p->SetIndexFieldNames(QStringLiteral("cod"));
  p->setTag(2);
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  CriarDadosCalculados();

  Ui::tcadPedSai ui;
  ui.setupUi(this);
  nav = ui.nav;
  eCodPedSai = ui.eCodPedSai;
  eNumMes = ui.eNumMes;
  eVen = ui.eVen, eCat = ui.eCat, eCon = ui.eCon, eForPag = ui.eForPag, eGui = ui.eGui;
  eCod = ui.eCod, eDat = ui.eDat, eCodCli = ui.eCodCli, eCodVen = ui.eCodVen, eCodCat = ui.eCodCat;
  eCodCfo = ui.eCodCfo, eCodCon = ui.eCodCon, eCodForPag = ui.eCodForPag, eDes = ui.eDes, eValDes = ui.eValDes;
  ePorDesAta = ui.ePorDesAta, ePorJurPra = ui.ePorJurPra, eValJur = ui.eValJur, eValDesTro = ui.eValDesTro;
  eValDesAdi = ui.eValDesAdi, eValBru = ui.eValBru, eValLiq = ui.eValLiq, dbeCom = ui.dbeCom, ePorCom = ui.ePorCom;
  eObs = ui.eObs, eCodGui = ui.eCodGui, eNumFicGui = ui.eNumFicGui, eDatPreFat = ui.eDatPreFat;
  eValDesVis = ui.eValDesVis, eValJurPra = ui.eValJurPra, eValDesAta = ui.eValDesAta, eCli = ui.eCli;
  lNF = ui.lNF, lPed = ui.lPed, lBaiEst = ui.lBaiEst, lFin = ui.lFin, lComPag = ui.lComPag, lVC = ui.lVC;
  lConPag = ui.lConPag, lbSom = ui.lbSom, Image1 = ui.Image1;
  PageControl1 = ui.PageControl1, tsPro = ui.tsPro, sgIte = ui.sgIte, sgTot = ui.sgTot;
  BitBtn1 = ui.BitBtn1, SpeedButton3 = ui.SpeedButton3, SpeedButton1 = ui.SpeedButton1;
  bInsImp = ui.bInsImp, bAltImp = ui.bAltImp, bExcImp = ui.bExcImp;
  ImpostosSuframa1 = ui.ImpostosSuframa1, GerarValorVendaCusto1 = ui.GerarValorVendaCusto1;
  AplicarTabelaPrecos1 = ui.AplicarTabelaPrecos1, LucratividadePedido1 = ui.LucratividadePedido1;
  MaodeObra1 = ui.MaodeObra1, AcessoriosMercadoria1 = ui.AcessoriosMercadoria1, Fechar1 = ui.Fechar1;
  setWindowTitle(variante_.Legenda);
  setWindowState(windowState() | Qt::WindowMaximized);   // both sales forms open maximised
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  Criar();
  LigarNovaVenda();
}

tcadPedSai::~tcadPedSai() {
  // The sellers' panel sits on this form; it goes before the form that feeds it.
  if (vendedores_) delete vendedores_->pVenVen;
}

void tcadPedSai::Criar() {
  if (OpcaoInstalacaoVenda("AtalhosBalcao")) LerAtalhosBalcao();
  AplicarFiltroLista();
  vForQua = FormatoConfigVenda("ForQuaVen", "6.2");
  vForValUniVen = FormatoConfigVenda("ForValUniVen", "8.2");
  vForValUniCus = FormatoConfigVenda("ForValUniCus", "8.2");
  MontarGrade();
  CriarItensVenda();
  AbrirNoCodigo.clear();
  vAviMerRep = VerificarPermissao(QStringLiteral("AviMerRep"), variante_.Area);
  AltDat = VerificarPermissao(QStringLiteral("AltDat"), variante_.Area);
  vParPedSaiDatFat = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Geral"),
                                 QStringLiteral("ParPedSaiDatFat"), QStringLiteral("0")) == QLatin1String("1");
  vCodVenLiv = VerificarPermissao(QStringLiteral("CodVenLiv"), variante_.Area);
  CriarTipoMarketing();
  // The variant's own controls first: the rights table shows or hides them too.
  if (variante_.ExtrasCriacao) variante_.ExtrasCriacao(*this);
  AplicarDireitos();
  LigarEventos();
  LigarOperacoesValores();
  CriarPaineisFaturamento();
  PrepararFormulario(*this);
  // After the set-up has opened the sales: their columns are the fields.
  CriarCamposUsuario();
  if (OpcaoInstalacaoVenda("AtalhosBalcao")) MostrarCamposBalcao();
  CodPedAtu = 0;
  dspDataChange();
  p->FieldByName(QStringLiteral("CodVen"))->Required = !VerificarPermissao(QStringLiteral("CodVenNul"), variante_.Area);
  eCodVen->setEnabled(VerificarPermissao(QStringLiteral("AltVenPad"), variante_.Area));
  const bool descontos = VerificarPermissao(QStringLiteral("DesForFai"), variante_.Area);
  eDes->setEnabled(descontos);
  eValDes->setEnabled(descontos);
  vVolAut = LerTabelaConfig(QStringLiteral("VolAut"), QStringLiteral("0")) == QLatin1String("1");
  lbSom->setVisible(OpcaoInstalacaoVenda("ExibirResumoReferencias"));
  ConcluirCriacao();
  Timer1->start();
}

// \ini\TecInsPro.ini, on Saturdays \ini\TecInsPro-Sab.ini: one key a line.
void tcadPedSai::LerAtalhosBalcao() {
  const bool sabado = Relogio::Hoje().dayOfWeek() == Qt::Saturday;
  QFile arquivo(
      ResolverCaminho(sabado ? QStringLiteral("\\ini\\TecInsPro-Sab.ini") : QStringLiteral("\\ini\\TecInsPro.ini")));
  if (!arquivo.open(QIODevice::ReadOnly)) return;
  for (const QByteArray& linha : arquivo.readAll().split('\n'))
    if (!linha.trimmed().isEmpty()) StrTecInsPro << QString::fromUtf8(linha.trimmed());
}

void tcadPedSai::CriarDadosCalculados() {
  for (const char* nome : {"ValDesVis", "ValJurPra", "ValDesAta", "TotDes", "TotJur"})
    p->AdicionarCampoCalculado(QLatin1String(nome), TFieldType::ftNumeric);
  p->AdicionarCampoCalculado(QStringLiteral("Cli"), TFieldType::ftString, 60);
  // The customer's document, address and phone, shown beside the sale.
  p->AdicionarCampoCalculado(QStringLiteral("CGC"), TFieldType::ftString, 18);
  p->AdicionarCampoCalculado(QStringLiteral("Rua"), TFieldType::ftString, 48);
  p->AdicionarCampoCalculado(QStringLiteral("Fon"), TFieldType::ftString, 20);
  p->AdicionarCampoCalculado(QStringLiteral("Bair"), TFieldType::ftString, 40);
  p->OnCalcFields = [this](TDataSet&) { pCalcFields(); };
}

// The list: posted sales hidden without VisTotPed, other sellers' sales
// without VisVenOutVen, other companies' with the installation option.
void tcadPedSai::AplicarFiltroLista() {
  const bool soEmpresa = OpcaoInstalacaoVenda("FiltrarVendasEmpresa");
  const FiltroListaVendas f = variante_.FiltroLista(VerificarPermissao(QStringLiteral("VisTotPed"), variante_.Area),
                                                   VerificarPermissao(QStringLiteral("VisVenOutVen"), variante_.Area),
                                                   Pg.gCodVendedor, soEmpresa, CategoriaAtual);
  if (f.cadastroIncompleto)
    ExibirMensagem(variante_.TituloCadastroIncompleto, variante_.TextoCadastroIncompleto(Pg.gUsuario, Pg.gCodUsuario),
                   4, 1);
  filtroLista_ = f.filtro;
  janelaVendas_ = JanelaUltimasVendas(variante_.JanelaVendas);
  FiltrarLista();
  if (soEmpresa) eCodCat->setEnabled(false), eCat->setEnabled(false);
}

void tcadPedSai::FiltrarLista() {
  QStringList partes;
  for (const QString& parte : {janelaVendas_, filtroLista_})
    if (!parte.isEmpty()) partes << parte;
  const QString filtro = partes.join(QStringLiteral("  and "));
  p->SetFilter(filtro);
  p->SetFiltered(!filtro.isEmpty());
}

void tcadPedSai::AplicarDireitos() {
  for (const ControlesPorDireito& d : variante_.Direitos) {
    const bool ver = VerificarPermissao(QLatin1String(d.direito), variante_.Area);
    for (const QString& nome : d.controles)
      if (QWidget* w = findChild<QWidget*>(nome)) w->setVisible(ver);
  }
}

void tcadPedSai::MontarGrade() {
  sgIte->setColumnCount(ColunasItensVenda);
  sgIte->setRowCount(0);
  sgIte->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgIte->setSelectionMode(QAbstractItemView::SingleSelection);
  sgIte->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QStringList titulos;
  for (int c = 0; c < ColunasItensVenda; ++c) titulos << QString();
  const std::pair<int, const char*> nomes[] = {{3, "Ref"},       {4, "Mercadoria"}, {5, "Uni"},      {6, "Quant."},
                                               {7, "Vlr Unit"},  {8, "Vlr Total"},  {9, "%Com"},     {10, "Vlr Cust"},
                                               {11, "Vlr TotC"}, {15, "Tam"},       {16, "Cód"},     {17, "Padrão"},
                                               {20, "Vlr Desc."}};
  for (const auto& [c, t] : nomes) titulos[c] = QString::fromUtf8(t);
  sgIte->setHorizontalHeaderLabels(titulos);
  // Widths of the reference and product columns, in characters.
  sgwFator = sgIte->fontMetrics().horizontalAdvance(QLatin1Char('M'));
  LerLargurasGrade();
  sgIte->setColumnWidth(3, sgwFator * sgwCodBar + 4);
  sgIte->setColumnWidth(4, sgwFator * sgwMer + 4);
  larguraLida_ = true;
  if (!VerificarPermissao(QStringLiteral("MudPorComIte"), variante_.Area)) sgIte->setColumnWidth(9, 0);
  for (int c : {0, 1, 2, 12, 13, 14, 18, 19}) sgIte->setColumnHidden(c, true);
  sgTot->setColumnCount(ColunasItensVenda);
  sgTot->setRowCount(1);
  sgTot->horizontalHeader()->hide();
  sgTot->verticalHeader()->hide();
  sgTot->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int c = 0; c < ColunasItensVenda; ++c) {
    sgTot->setColumnWidth(c, sgIte->columnWidth(c));
    sgTot->setColumnHidden(c, sgIte->isColumnHidden(c));
  }
}

void tcadPedSai::LigarEventos() {
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(dsp, &TDataSource::registroMudou, this, [this] { if (!relendoVenda_) dspDataChange(); });
  connect(dsp, &TDataSource::dadosMudaram, this, [this] { if (!relendoVenda_) dspDataChange(); });
  AoEnter(eCodPedSai, [this] { Localizar(); });
  connect(eNumMes, &QLineEdit::editingFinished, this, [this] { LocalizarComanda(); });
  DeixarTeclaAoControle(eNumMes, Qt::Key_Return);
  connect(dsp, &TDataSource::registroMudou, this, [this] { MostrarNomesCabecalho(); });
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (campo) MostrarNomesCabecalho(campo->FieldName());
  });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  SeguirItemSelecionado([this](int linha) { MostrarFoto(linha); });
  AoClicar(Fechar1, [this] { Close(); });
  p->BeforeInsert = [this](TDataSet&) { pBeforeInsert(); };
  p->BeforeEdit = [this](TDataSet&) { pBeforeEdit(); };
  p->BeforePost = [this](TDataSet&) { pBeforePost(); };
  p->AfterPost = [this](TDataSet&) { pAfterPost(); };
  p->AfterCancel = [this](TDataSet&) { RestaurarSomenteLeitura(); };
  // A sale is deleted whole by the navigator's command, never row by row.
  nav->DeleteOnClickAlternativo = [this] { ExcluirVendaAtual(); };
  p->BeforeDelete = [](TDataSet&) { throw tMeuErro(QStringLiteral("SemMensagem")); };
  p->AfterOpen = [this](TDataSet&) {
    for (const char* nome : {"ValBru", "PorDesVis", "PorJurPra", "PorDesAta", "ValDes", "ValJur"})
      p->FieldByName(QLatin1String(nome))->OnChange = [this](TField&) { pValBruChange(); };
    // The money of the totals panel shows its two places, whatever the
    // table keeps ("119,70", not "119,7000" nor "119,7").
    for (const char* nome : {"ValBru", "ValDes", "ValJur", "ValDesTro", "ValDesAdi", "ValLiq", "ValCom", "ValImp",
                             "ValDesVis", "ValJurPra", "ValDesAta", "TotDes", "TotJur"})
      if (TField* f = p->FindField(QLatin1String(nome))) f->DisplayFormat = QStringLiteral("0.00");
  };
  // The header's own keys first, then the shared ones.
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    QWidget* ativo = ControleAtivo(f);
    const bool cabecalho = ativo == eCodCli || ativo == eCodCat || ativo == eCodCon || ativo == eCodForPag;
    if (cabecalho && TeclaCabecalho(tecla)) {
      tecla = 0;
      return;
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  OnShow = [this](TForm&) { FormShow(); };
  // Laid out again whenever the user comes back to it: the window may have
  // been resized, or the widths changed in its settings, meanwhile.
  OnActivate = [this](TForm&) {
    if (layoutFeito_) LayoutGrid();
  };
  OnClose = [this](TForm&, TCloseAction& acao) { FecharForm(acao); };
}

void tcadPedSai::LerLargurasGrade() {
  sgwCodBar = LerValorIni(variante_.ArquivoLarguras, QStringLiteral("SgIte.width"), QStringLiteral("CodBar"),
                          QStringLiteral("13")).toInt();
  sgwMer = LerValorIni(variante_.ArquivoLarguras, QStringLiteral("SgIte.width"), QStringLiteral("Mer"),
                       QStringLiteral("65")).toInt();
  if (sgwCodBar <= 0) sgwCodBar = 13;
  if (sgwMer <= 0) sgwMer = 65;
}

void tcadPedSai::FormShow() {
  if (!layoutFeito_)
    QTimer::singleShot(0, this, [this] {
      if (!layoutFeito_) LayoutGrid();
    });
  PageControl1->setCurrentWidget(tsPro);
  sgIte->setFocus();
  if (AbrirNoCodigo == QLatin1String("-1")) {
    InserirPedido = true;
  } else if (!AbrirNoCodigo.isEmpty()) {
    p->Locate(QStringLiteral("cod"), AbrirNoCodigo.toInt());
  }
  AbrirNoCodigo.clear();
  AtualizarComandosFaturamento();
  if (vTemSalAdi)
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("A venda possui um saldo de adiantamento. Após recriar parcelas da venda você pode "
                                  "acessar o financeiro através do botão \"Receber\" e abater a parcela com o valor do "
                                  "adiantamento. Para abater o valor, clicar em Movimento >> Abater com Adiantamento."),
                   4, 1);
}

void tcadPedSai::Timer1Timer() {
  if (InserirPedido) {
    InserirPedido = false;
    IniciarInsercao();
  }
  if (painelAberto_) AtualizarBotaoInsercao();
  const bool navegando = !p->Editando();
  SpeedButton3->setEnabled(navegando);
  SpeedButton3->setShortcut(navegando ? QKeySequence(QStringLiteral("Ctrl+Return")) : QKeySequence());
}

// The reference's picture (PastaImagens/<reference>_a.jpg) of the selected
// row; hidden when there is none.
void tcadPedSai::MostrarFoto(int linha) {
  const QTableWidgetItem* ref = linha >= 0 ? sgIte->item(linha, 3) : nullptr;
  const QString arquivo =
      ref ? ResolverCaminho(PastaImagens + QStringLiteral("/") + ref->text().trimmed() + QStringLiteral("_a.jpg"))
          : QString();
  const QPixmap foto = !arquivo.isEmpty() && QFile::exists(arquivo) ? QPixmap(arquivo) : QPixmap();
  Image1->setPixmap(foto);
  Image1->setVisible(!foto.isNull());
}

// A code outside the window of the latest sales loads every sale (the
// list's own filters still apply) for the rest of the form's life.
void tcadPedSai::Localizar() {
  bool ok = false;
  const int cod = eCodPedSai->text().trimmed().toInt(&ok);
  if (!ok || p->Locate(QStringLiteral("cod"), cod) || janelaVendas_.isEmpty()) return;
  janelaVendas_.clear();
  FiltrarLista();
  p->Locate(QStringLiteral("cod"), cod);
}

// The order ticket is the sale's text nummes.  Only the older form, which
// loads every sale, has the search, so the first sale with it is found in
// the list as loaded.
void tcadPedSai::LocalizarComanda() {
  const QString comanda = eNumMes->text().trimmed();
  if (comanda.isEmpty() || !p->FindField(QStringLiteral("nummes"))) return;
  p->Locate(QStringLiteral("nummes"), comanda);
}

// The name of each header code from its table, beside the code; one field
// changed refreshes its own name only.
void tcadPedSai::MostrarNomesCabecalho(const QString& soCampo) {
  struct NomeDoCodigo {
    const char* campo;
    const char* consulta;
    QLineEdit* caixa;
  };
  const NomeDoCodigo nomes[] = {
      {"CodVen", "select trim(ven) from vendedor where cod = $1", eVen},
      {"CodCat", "select trim(cat) from categori where cod = $1", eCat},
      {"CodCon", "select trim(nom) from convenio where cod = $1", eCon},
      {"CodForPag", "select trim(forpag) from forpag where cod = $1", eForPag},
      {"CodGui", "select trim(gui) from guia where cod = $1", eGui},
  };
  // A sale being typed counts too: the first one has no stored row beside it.
  const bool registro = p->Active() && (!p->IsEmpty() || p->Editando());
  for (const NomeDoCodigo& n : nomes) {
    if (!soCampo.isEmpty() && soCampo.compare(QLatin1String(n.campo), Qt::CaseInsensitive) != 0) continue;
    const TField* codigo = registro ? p->FindField(QLatin1String(n.campo)) : nullptr;
    if (!codigo || codigo->IsNull()) {
      n.caixa->clear();
      continue;
    }
    const ResultadoPg r = ExecutarMeu(QLatin1String(n.consulta), {codigo->AsInteger()});
    n.caixa->setText(r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString());
  }
}

// The counter's search by order ticket, and its fields kept off the lists.
void tcadPedSai::MostrarCamposBalcao() {
  if (!variante_.BuscaComanda) return;
  findChild<QLabel*>(QStringLiteral("lNumMes"))->setVisible(true);
  eNumMes->setVisible(true);
  for (const char* nome : {"ParDel", "HorRet", "CodPlaCon"})
    if (TField* f = p->FindField(QLatin1String(nome))) f->Visible = false;
}

// Keys in the customer, company, agreement and payment-form edits: Enter on
// a sale being inserted adds items; another key on a sale being edited
// whose customer is locked explains why.
bool tcadPedSai::TeclaCabecalho(int tecla) {
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
    if (p->State() != TDataSetState::dsInsert) return false;
    BitBtn1Click();
    return true;
  }
  const RecusaVenda r = GuardaVenda(OperacaoVenda::TeclaCliente, EstadoAtual(false), CategoriaAtual);
  if (!r.recusa()) return false;
  ExibirMensagem(r.cabecalho, r.texto, r.imagem, 1);
  return true;
}

bool tcadPedSai::eventFilter(QObject* objeto, QEvent* evento) {
  if (CliqueRotuloConsignacao(objeto, evento)) return true;
  return TForm::eventFilter(objeto, evento);
}

void tcadPedSai::FecharForm(TCloseAction& acao) {
  // Kept alive for its caller; shown modally, it closes (its caller keeps
  // it) instead of refusing to go.
  if (NaoFechar && !Modal()) {
    acao = TCloseAction::caNone;
    return;
  }
  if (larguraLida_ && sgwFator > 0) {
    const int codBar = (sgIte->columnWidth(3) - 4) / sgwFator;
    const int mer = (sgIte->columnWidth(4) - 4) / sgwFator;
    if (codBar != sgwCodBar || mer != sgwMer) {
      GravarValorIni(variante_.ArquivoLarguras, QStringLiteral("SgIte.width"), QStringLiteral("CodBar"),
                     QString::number(codBar));
      GravarValorIni(variante_.ArquivoLarguras, QStringLiteral("SgIte.width"), QStringLiteral("Mer"),
                     QString::number(mer));
    }
  }
  GravarLayoutCabecalho();
  if (p->Editando()) p->Post();
  if (VendedoresAuxiliares()) VendedoresAuxiliares()->Gravar();
  SalvarEstadoFormulario(*this, acao);
}
