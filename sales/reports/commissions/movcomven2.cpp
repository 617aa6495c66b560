#include "sales/reports/commissions/movcomven2.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "foundation/componente.h"
#include "foundation/datas/datas.h"
#include "foundation/db/campos_lista.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/novo_recurso.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/ui/contador.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/getcon.h"
#include "foundation/ui/paineis.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/commissions/baixa_comissao.h"
#include "sales/reports/commissions/janela_calculando.h"
#include "sales/reports/commissions/listagem_comissao.h"
#include "sales/reports/commissions/somas_vendedor.h"
#include "sales/reports/commissions/tabela_comissao.h"
#include "foundation/texto/formato_n.h"
#include "ui_movcomven2.h"

namespace {
const CampoLista kCamposComVen[] = {
    {"Sel", TFieldType::ftBoolean, 0, " ", ""},
    {"CodVen", TFieldType::ftInteger, 0, "Cód", "000"},
    {"Ven", TFieldType::ftString, 40, "Vendedor", ""},
    {"CodPedSai", TFieldType::ftInteger, 0, "Pedido", "00000"},
    {"DatPedSai", TFieldType::ftDate, 0, "Dt Pedido", "dd/mm/yyyy"},
    {"Cli", TFieldType::ftString, 40, "Cliente", ""},
    {"ValCom", TFieldType::ftNumeric, 0, "Vlr Comissão", "0.00"},
    {"Bai", TFieldType::ftInteger, 0, "", ""},
    {"CodCom", TFieldType::ftInteger, 0, "", ""},
    {"SitCom", TFieldType::ftString, 3, "Comissão", ""},
    {"ValLiqPedSai", TFieldType::ftNumeric, 0, "Vlr Venda", "0.00"},
    {"VisPra", TFieldType::ftString, 5, "Venda", ""},
    {"ValCusPed", TFieldType::ftNumeric, 0, "Vlr Custo", "0.00"},
    {"PorCom", TFieldType::ftNumeric, 0, "%Com", "0.00"},
    {"CodVenVen", TFieldType::ftInteger, 0, "", ""},
    {"CodParRec", TFieldType::ftInteger, 0, "", ""},
    {"DatVen", TFieldType::ftDate, 0, "Vencimento", "dd/mm/yyyy"},
    {"NumPar", TFieldType::ftString, 10, "Parcela", ""},
    {"DatPag", TFieldType::ftDate, 0, "Pagamento", "dd/mm/yyyy"},
    {"PlaVei", TFieldType::ftString, 8, "Placa", ""},
};

const QString kChaveSplitterComVen = QStringLiteral("Splitter1");

QDate DataComVen(const QString& texto) {
  QDate d;
  return ValidarData(texto) && LerData(texto, d) ? d : QDate();
}
}  // namespace

tmovComVen2::tmovComVen2(QWidget* dono) : TForm(dono) {
  Ui::tmovComVen2 ui;
  ui.setupUi(this);
  eDat = ui.eDat, eCodVen = ui.eCodVen, eCodCat = ui.eCodCat, eCodCatPag = ui.eCodCatPag;
  eRom = ui.eRom, eDatPag = ui.eDatPag;
  rbPag = ui.rbPag, rbAPag = ui.rbAPag, rbAmb = ui.rbAmb;
  Button1 = ui.Button1, Button2 = ui.Button2, Button3 = ui.Button3;
  bImpDet = ui.bImpDet, bImpRes = ui.bImpRes, SpeedButton1 = ui.SpeedButton1;
  cbImpVal = ui.cbImpVal, cbImpCus = ui.cbImpCus;
  lTipMov = ui.lTipMov;
  Splitter1 = ui.Splitter1;
  gCom = ui.gCom;
  sgSom = ui.sgSom;
  pAju = ui.pAju;
  setWindowState(windowState() | Qt::WindowMaximized);
  CriarLista();
  PrepararFormulario(*this);
  const int altura = LerValorIni(kArquivoConfig, SecaoUsuario(*this), kChaveSplitterComVen, QString()).toInt();
  if (altura > 0) Splitter1->setSizes({altura, qMax(60, Splitter1->height() - altura)});
  sgSom->setColumnCount(5);
  sgSom->setHorizontalHeaderLabels(
      {QStringLiteral("Cód"), QStringLiteral("Vendedor"), QStringLiteral("Total Vendas"), QStringLiteral("Comissão"),
       QStringLiteral("Custo")});
  sgSom->verticalHeader()->hide();
  sgSom->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const QFontMetrics m(sgSom->font());
  const QString larguras[] = {QStringLiteral("000"), QStringLiteral("Vendedor") + QString(24, u' '),
                              QStringLiteral("0.000.000,00"), QStringLiteral("00.000,00"), QStringLiteral("00.000,00")};
  for (int c = 0; c < 5; ++c)
    sgSom->setColumnWidth(c, qMax(m.horizontalAdvance(larguras[c]), m.horizontalAdvance(sgSom->horizontalHeaderItem(c)->text())) + 12);
  if (!VerificarAcesso(QStringLiteral("VisValCus"), false)) {
    cbImpCus->setChecked(false);
    cbImpCus->setEnabled(false);
    tComVen->FieldByName(QStringLiteral("ValCusPed"))->Visible = false;
    // The totals would show the cost the list hides.
    sgSom->setColumnHidden(4, true);
  }
  connect(Button1, &QPushButton::clicked, this, [this] { Aplicar(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Baixar(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Configurar(); });
  connect(bImpDet, &QPushButton::clicked, this, [this] { Imprimir(false); });
  connect(bImpRes, &QPushButton::clicked, this, [this] { Imprimir(true); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { MostrarAjuda(); });
  connect(ui.bFecAju, &QPushButton::clicked, this, [this] {
    if (TForm* dialogo = FormularioDe(pAju)) dialogo->SetModalResult(mrOk);
  });
  for (QRadioButton* r : {rbPag, rbAPag, rbAmb}) connect(r, &QRadioButton::clicked, this, [this] { FecharLista(); });
  eDat->OnChange = [this](tEditFind&) { FecharLista(); };
  OnClose = [this](TForm& f, TCloseAction& acao) {
    SalvarEstadoFormulario(f, acao);
    GravarValorIni(kArquivoConfig, SecaoUsuario(*this), kChaveSplitterComVen, QString::number(gCom->height()));
  };
}

void tmovComVen2::CriarLista() {
  tComVen = new TabelaMemoria(this);
  tComVen->setObjectName(QStringLiteral("tComVen"));
  AdicionarCamposLista(*tComVen, kCamposComVen);
  tComVen->Open();
  dsCom = new TDataSource(this);
  dsCom->SetDataSet(tComVen);
  gCom->SetDataSource(dsCom);
}

void tmovComVen2::FecharLista() {
  tComVen->AfterPost = nullptr;
  tComVen->Esvaziar();
  LimpaGrid();
  Button2->setEnabled(false);
}

void tmovComVen2::LimpaGrid() { sgSom->setRowCount(0); }

void tmovComVen2::MostrarAjuda() { ExibirPainelModal(pAju, QStringLiteral("Como é feito o cálculo de comissão?"), QStringLiteral("AjudaComVen")); }

bool tmovComVen2::LerFiltro(FiltroComissao& f) {
  if (!eDat->IsValid()) {
    ExibirMensagem(QStringLiteral("Não pode aplicar"), QStringLiteral("Data não é válida"), 1, 1);
    eDat->SetFocus();
    return false;
  }
  f.inicio = DataComVen(eDat->DataInicials());
  f.fim = DataComVen(eDat->DataFinals());
  f.vendedor = eCodVen->Text().trimmed().toInt();
  f.categoria = eCodCat->Text().trimmed().toInt();
  f.romaneio = eRom->text().trimmed();
  f.situacao = rbPag->isChecked() ? SituacaoComissao::Paga
               : rbAmb->isChecked() ? SituacaoComissao::Ambas
                                    : SituacaoComissao::APagar;
  f.campoCliente = LerValorIni(kArquivoConfig, QStringLiteral("geral"), QStringLiteral("CampoRelPagRec"), QStringLiteral("fan"));
  f.verCusto = VerificarAcesso(QStringLiteral("VisValCus"), false);
  return true;
}

void tmovComVen2::Aplicar() {
  if (!QFile::exists(ArquivoOpcoesComissao())) {
    ExibirMensagem(QStringLiteral("Faltou Configurar a Comissão"),
                   QStringLiteral("Antes de iniciar o uso da comissão favor clicar no botão configurar"), 1, 1);
    return;
  }
  FiltroComissao f;
  if (!LerFiltro(f)) return;
  LimpaGrid();
  opcoes_ = LerOpcoesComissao(TPerfil(ArquivoOpcoesComissao()), PadroesComissaoVendedor());
  Button2->setEnabled(true);
  impresso_ = false;
  tComVen->AfterPost = nullptr;
  tComVen->Esvaziar();
  if (opcoes_.BasRec) {
    lTipMov->setText(QStringLiteral("Dados do Receber"));
    PreencherLista(CalcularComissaoPorRecebimento(f).linhas);
  } else {
    lTipMov->setText(QStringLiteral("Dados da Venda"));
    CalcularPorVenda(f);
  }
  gCom->setFocus();
  Somar();
  tComVen->AfterPost = [this](TDataSet&) { Somar(); };
}

void tmovComVen2::CalcularPorVenda(const FiltroComissao& f) {
  AvisarNovoRecurso(*this,
                    QStringLiteral("Agora o cálculo de comissão seguirá a preferência: porcentagem na venda, se não tiver, "
                                   "porcentagem do vendedor, se não tiver, porcentagem padrão. Favor quem já usava esse "
                                   "recurso conferir as informações geradas"),
                    QStringLiteral("MovComVen"));
  ListaComissao lista;
  {
    JanelaCalculandoComissao calculando(this);
    lista = CalcularComissaoPorVenda(f, opcoes_, [&](int venda, int feitas, int total) {
      calculando.Avancar(venda, feitas, total);
    });
  }
  PreencherLista(lista.linhas);
  if (lista.semReceber.isEmpty()) return;
  QStringList vendas;
  for (int v : lista.semReceber) vendas << QString::number(v);
  ExibirMensagem(QStringLiteral("Erro"), QStringLiteral("Não foi possível localizar Contas|dos Pedidos nºs ") + vendas.join(QStringLiteral(", ")), 1, 1);
}

void tmovComVen2::PreencherLista(const QList<LinhaComissao>& linhas) {
  const auto campo = [this](const char* n) { return tComVen->FieldByName(QLatin1String(n)); };
  TField *sel = campo("Sel"), *codVen = campo("CodVen"), *ven = campo("Ven"), *codPedSai = campo("CodPedSai"),
         *datPedSai = campo("DatPedSai"), *cli = campo("Cli"), *valCom = campo("ValCom"), *bai = campo("Bai"),
         *codCom = campo("CodCom"), *sitCom = campo("SitCom"), *valLiq = campo("ValLiqPedSai"), *visPra = campo("VisPra"),
         *valCus = campo("ValCusPed"), *porCom = campo("PorCom"), *codVenVen = campo("CodVenVen"),
         *codParRec = campo("CodParRec"), *datVen = campo("DatVen"), *numPar = campo("NumPar"), *datPag = campo("DatPag"),
         *plaVei = campo("PlaVei");
  const auto data = [](TField* c, const QDate& d) {
    if (d.isValid()) c->SetAsDate(d);
  };
  // The grid follows once, at the end.
  tComVen->DisableControls();
  for (const LinhaComissao& l : linhas) {
    tComVen->Append();
    sel->SetAsBoolean(l.Sel);
    if (!l.CodVen.isNull()) codVen->SetAsInteger(l.CodVen.toInt());
    ven->SetAsString(l.Ven);
    codPedSai->SetAsInteger(l.CodPedSai);
    data(datPedSai, l.DatPedSai);
    cli->SetAsString(l.Cli.left(40));
    valCom->SetAsCurrency(l.ValCom);
    bai->SetAsInteger(l.Bai);
    codCom->SetAsInteger(l.CodCom);
    sitCom->SetAsString(l.CodCom < 1 ? QStringLiteral("Pen") : QStringLiteral("Bai"));
    valLiq->SetAsCurrency(l.ValLiqPedSai);
    visPra->SetAsString(l.VisPra);
    valCus->SetAsCurrency(l.ValCusPed);
    porCom->SetAsCurrency(l.PorCom);
    if (l.CodVenVen) codVenVen->SetAsInteger(l.CodVenVen);
    if (l.CodParRec) codParRec->SetAsInteger(l.CodParRec);
    data(datVen, l.DatVen);
    numPar->SetAsString(l.NumPar);
    data(datPag, l.DatPag);
    plaVei->SetAsString(l.PlaVei);
    tComVen->Post();
  }
  tComVen->First();
  tComVen->EnableControls();
}

void tmovComVen2::Somar() {
  PreencherSomasVendedor(*sgSom, LinhasDaTabelaComissao(*tComVen, true), 12, false);
}

void tmovComVen2::Configurar() {
  {
    TPerfil ini(ArquivoOpcoesComissao());
    CompletarOpcoesComissao(ini);
  }
  if (VerificarPermissao(QStringLiteral("configurar"), QStringLiteral("MovComVen"), QStringLiteral("Não pode configurar"))) {
    tgetCon dialogo;
    dialogo.arquivo = ArquivoOpcoesComissao();
    dialogo.section = kSecaoOpcoesComissao;
    dialogo.ShowModal();
  }
  Aplicar();
}

void tmovComVen2::Imprimir(bool resumida) {
  OpcoesListagemComissao o;
  o.resumida = resumida;
  o.comValores = cbImpVal->isChecked();
  o.comCusto = cbImpCus->isChecked();
  o.titulo = windowTitle();
  o.dataPagamento = eDatPag->text();
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\movComVen2.ini"), [this, o] {
    if (!relatorio_) return;
    impresso_ = true;
    ImprimirListagemComissao(*relatorio_, LinhasDaTabelaComissao(*tComVen, false), o);
  });
}

bool tmovComVen2::ConfirmarBaixa(QDate& data, QList<int>& dias) {
  if (!DiasPrazoComissao(opcoes_.DivPra, dias)) {
    ExibirMensagem(QStringLiteral("Não pode Movimentar"),
                   QStringLiteral("\"Dividir a Prazo\" deve ter dias inteiros separados por vírgula: ") + opcoes_.DivPra, 1, 1);
    return false;
  }
  if (opcoes_.NaoGerPag &&
      ExibirMensagem(QStringLiteral("Baixando sem pagamento"),
                     QStringLiteral("Devido estar baixando sem gerar o financeiro, não será possível estornar o movimento, "
                                    "continutar assim mesmo?"),
                     2, 3) != 1)
    return false;
  if (!rbAPag->isChecked()) {
    ExibirMensagem(QStringLiteral("Não pode Movimentar"),
                   QStringLiteral("Para baixar a comissão deve-se selecionar a opção \"à Pagar\""), 1, 1);
    return false;
  }
  data = DataComVen(eDatPag->text());
  if (!data.isValid()) {
    ExibirMensagem(QStringLiteral("Data inválida"), QStringLiteral("Redigitar"), 4, 1);
    eDatPag->setFocus();
    return false;
  }
  if (ExibirMensagem(QStringLiteral("Efetuar Baixa"), QStringLiteral("Confirma?"), 2, 2) != 1) return false;
  if (!impresso_ && ExibirMensagem(QStringLiteral("Movimento não impresso"), QStringLiteral("Deseja imprimi-lo?"), 2, 2) == 1)
    Imprimir(false);
  return true;
}

void tmovComVen2::Baixar() {
  PedidoBaixaComissao p;
  if (!ConfirmarBaixa(p.data, p.dias)) return;
  p.linhas = LinhasDaTabelaComissao(*tComVen, true);
  if (p.linhas.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao Movimentar"), QStringLiteral("Nenhum pedido selecionado"), 1, 1);
    return;
  }
  p.opcoes = opcoes_;
  if (const int categoria = eCodCatPag->Text().trimmed().toInt()) p.categoria = categoria;
  const ResultadoBaixaComissao r = BaixarComissoes(p);
  if (!r.feita) {
    ExibirMensagem(r.titulo, r.texto, 1, 1);
    return;
  }
  Aplicar();
  ExibirMensagem(QStringLiteral("Efetuar Baixa"), QStringLiteral("Baixa efetuada"), 4, 1);
  if (!opcoes_.NaoGerPag && r.ultimoPagar) AbrirPagar(r.ultimoPagar);
}

void tmovComVen2::AbrirPagar(long long pagar) {
  if (!VerificarAcesso(QStringLiteral("cadpag"), false)) return;
  std::unique_ptr<TForm> registro(CriarFormulario(QStringLiteral("TCadPag")));
  if (!registro) return;
  registro->setProperty("AbrirNoCodigo", QString::number(pagar));
  registro->ShowModal();
}
