#include "finance/receivables/relrec.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "business/configuracao.h"
#include "business/gbd.h"
#include "finance/receivables/relrec_carta.h"
#include "finance/receivables/relrec_consulta.h"
#include "finance/receivables/relrec_nota_servico.h"
#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/contador.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/dica.h"
#include "foundation/ui/novolabe.h"
#include "foundation/ui/radiogroup.h"
#include "ui_relrec.h"
#include "foundation/ui/teclas_formulario.h"

namespace {

const char* const kOrdensRelRec[] = {"Vencimento/Cliente", "Cliente/Vencimento", "Data Receb/Cliente",
                                     "CódCliente/Dt Vcto", "CódCliente/Dt Pgto", "Cidade/Cliente/Vcto",
                                     "Documento",          "Turma/Cliente/Vcto", "Boleto",
                                     "Cliente/Boleto"};

TresViasRelRec TresViasDeRelRec(const TRadioGroup* g) {
  const int i = g->ItemIndex();
  return i == 0 ? TresViasRelRec::Nao : i == 1 ? TresViasRelRec::Sim : TresViasRelRec::Todos;
}

QString CodigosValidosRelRec(tEditFind* e) { return e->IsValid() ? e->Text().trimmed() : QString(); }

QString MoedaRelRec(const Decimal& v, int largura) {
  return FormatoN(static_cast<long double>(v.ParaDouble()), largura);
}

}  // namespace

TRelRec::TRelRec(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  CriarConjuntos();
  Ui::TRelRec ui;
  ui.setupUi(this);
  LigarComponentes();
  CampoRel = TPerfil(ResolverCaminho(QStringLiteral("\\ini\\config.ini")))
                 .ReadString(QStringLiteral("geral"), QStringLiteral("CampoRelPagRec"), QStringLiteral("raz"))
                 .trimmed();
  if (CampoRel.isEmpty()) CampoRel = QStringLiteral("raz");
  ConfigurarControles();
  CriarMenu();
  PrepararHistoricoCobranca();
  PrepararPaineisCliente();
  PrepararFormulario(*this);
  // The full history is remembered per user; hidden by its switch, it is off
  // whatever the user left in it.
  if (cbHisCom->isHidden()) cbHisCom->setChecked(false);
  const QString colunas = TPerfil(ResolverCaminho(QStringLiteral("\\ini\\telas.ini")))
                              .ReadString(objectName() + QStringLiteral(".layout"), QStringLiteral("dgnLis.Colunas"));
  if (!colunas.isEmpty()) dgnLis->SetColsOrder(colunas);
  LigarEventos();
}

TRelRec::~TRelRec() = default;

void TRelRec::CriarConjuntos() {
  qLista = new Consulta(this);
  qLista->setObjectName(QStringLiteral("qLista"));
  qLista->setTag(1);   // opened by "&Aplicar" only
  cdLis = new TabelaMemoria(this);
  cdLis->setObjectName(QStringLiteral("cdLis"));
  CriarCamposRelRec(*cdLis);
  dsLis = new TDataSource(this);
  dsLis->setObjectName(QStringLiteral("dsLis"));
  dsLis->SetDataSet(cdLis);
}

void TRelRec::LigarComponentes() {
  const auto achar = [this](auto*& destino, const char* nome) {
    using Tipo = std::remove_pointer_t<std::remove_reference_t<decltype(destino)>>;
    destino = findChild<Tipo*>(QLatin1String(nome));
    if (!destino) throw std::logic_error(std::string("RelRec: componente ausente ") + nome);
  };
  achar(PageControl1, "PageControl1");
  achar(rbTod, "rbTod"); achar(rbPag, "rbPag"); achar(rbApa, "rbApa");
  achar(eCodCli, "eCodCli"); achar(eCli, "eCli"); achar(eCgcCli, "eCgcCli"); achar(eCodCat, "eCodCat");
  achar(eCat, "eCat"); achar(eCodCid, "eCodCid"); achar(eCid, "eCid"); achar(eValIni, "eValIni");
  achar(eValFin, "eValFin"); achar(eCodForPag, "eCodForPag"); achar(eForPag, "eForPag"); achar(eObs, "eObs");
  achar(eCodCon, "eCodCon"); achar(eCon, "eCon"); achar(eCodVen, "eCodVen"); achar(eVen, "eVen");
  achar(eCodFor, "eCodFor"); achar(eFor, "eFor");
  achar(eDatIniVct, "eDatIniVct"); achar(eDatFinVct, "eDatFinVct"); achar(eDatIniPgt, "eDatIniPgt");
  achar(eDatFinPgt, "eDatFinPgt"); achar(eDatIniEmi, "eDatIniEmi"); achar(eDatFinEmi, "eDatFinEmi");
  achar(eDatIniLan, "eDatIniLan"); achar(eDatFinLan, "eDatFinLan"); achar(eTpoPgt, "eTpoPgt");
  achar(eCodCc, "eCodCc"); achar(eBan, "eBan"); achar(eCc, "eCc"); achar(eDoc, "eDoc");
  achar(eDatIniEmiBlo, "eDatIniEmiBlo"); achar(eDatFinEmiBlo, "eDatFinEmiBlo"); achar(eCodBanRem, "eCodBanRem");
  achar(eSomCom, "eSomCom");
  achar(cbAgrFil, "cbAgrFil"); achar(cbSemPlaCon, "cbSemPlaCon"); achar(cbCodCob, "cbCodCob");
  achar(cbDatPro, "cbDatPro"); achar(cbExiCom, "cbExiCom"); achar(cbLot, "cbLot"); achar(cbLoc, "cbLoc");
  achar(cbExiDadImo, "cbExiDadImo"); achar(cbImpTex2, "cbImpTex2"); achar(cbLisTot, "cbLisTot");
  achar(cbImpHIs, "cbImpHIs"); achar(cbOrd, "cbOrd");
  achar(rgTemBlo, "rgTemBlo"); achar(rgCliGerRem, "rgCliGerRem"); achar(rgLisGerRem, "rgLisGerRem");
  achar(eCodLot, "eCodLot"); achar(eCodPlaCon, "eCodPlaCon"); achar(eCodCenCus, "eCodCenCus");
  achar(eCodCob, "eCodCob");
  achar(pVen, "pVen"); achar(pCor, "pCor"); achar(Label5, "Label5"); achar(lValJur, "lValJur");
  achar(lVlrAba, "lVlrAba");
  achar(dgnLis, "dgnLis");
  achar(eTot, "eTot"); achar(eSel, "eSel"); achar(eValPar, "eValPar"); achar(eValJur, "eValJur");
  achar(eQua, "eQua"); achar(eVlrAba, "eVlrAba"); achar(eTaxMen, "eTaxMen"); achar(eValTriCal, "eValTriCal");
  achar(BitBtn2, "BitBtn2"); achar(BitBtn4, "BitBtn4"); achar(BitBtn56, "BitBtn56"); achar(inserir, "inserir");
  achar(bPag, "bPag"); achar(bImp, "bImp"); achar(BitBtn1, "BitBtn1");
  achar(Rodape, "Rodape"); achar(lhora, "lhora"); achar(ldata, "ldata");
}

void TRelRec::ConfigurarControles() {
  PageControl1->setCurrentIndex(0);
  for (const char* o : kOrdensRelRec) cbOrd->addItem(QString::fromUtf8(o));
  cbOrd->setCurrentIndex(0);
  for (TRadioGroup* g : {rgTemBlo, rgCliGerRem, rgLisGerRem}) {
    g->SetColumns(3);
    g->SetItems({QStringLiteral("Não"), QStringLiteral("Sim"), QStringLiteral("Todos")});
    g->SetItemIndex(2);
  }
  eCgcCli->hide();
  lVlrAba->hide();
  eVlrAba->hide();
  bImp->setEnabled(false);
  bPag->setEnabled(false);
  podeProrrogar_ = VerificarPermissao(QStringLiteral("ProVenBol"), QStringLiteral("CadRec"));
  cbDatPro->setVisible(podeProrrogar_);
  imobiliario_ = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  // The broker's filter applies with the real-estate module only (its
  // commissions are that module's), so it shows with it, in the row the
  // seller's filter leaves.
  for (QWidget* w : std::initializer_list<QWidget*>{cbLot, cbLoc, eCodBanRem, Label5, eCodLot, cbExiDadImo, pCor})
    w->setVisible(imobiliario_);
  if (imobiliario_) pVen->hide();
  dgnLis->SetDataSource(dsLis);
  dgnLis->SetReadOnly(true);
  dgnLis->SetValRegSelCam(QStringLiteral("VlrTot"));
  dgnLis->SetFieldNameForList(QStringLiteral("Cod"));
  dgnLis->SetSeparatedFieldNameList(u'|');
  dgnLis->SeteValRegSelVal(eSel);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(200);
  tCon = new tContador(this);
  tCon->setObjectName(QStringLiteral("tCon"));
  tCon->hide();
}

void TRelRec::CriarMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  QMenu* relatorios = PopupMenu1->addMenu(QStringLiteral("Relatórios"));
  relatorios->setObjectName(QStringLiteral("Relatorios1"));
  Relatorios1 = relatorios->menuAction();
  CartacomPendencias1 = relatorios->addAction(QStringLiteral("Carta com Pendências"));
  CartacomPendencias1->setObjectName(QStringLiteral("CartacomPendencias1"));
  CartacomPendencias1->setStatusTip(QStringLiteral("Utilize para negativações ou para cartas de cobrança"));
  connect(CartacomPendencias1, &QAction::triggered, this, [this] { NegativaClick(); });
  CriarMenuAcoes();
  AdicionarGerarNotaFiscalRelRec(*this, *PopupMenu1);
  CriarMenuOperacoes();
  dgnLis->SetPopupMenu(PopupMenu1);
}

void TRelRec::LigarEventos() {
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { FecharComResultado(*this, 5); });
  connect(inserir, &QPushButton::clicked, this, [this] { FecharComResultado(*this, 6); });
  connect(dgnLis, &QAbstractItemView::doubleClicked, this, [this] { EscolherLinha(); });
  for (QRadioButton* r : {rbTod, rbPag, rbApa}) connect(r, &QRadioButton::clicked, this, [this] { Situacao(); });
  for (QLineEdit* e : {eValIni, eValFin, eDatIniVct, eDatFinVct, eDatIniPgt, eDatFinPgt, eDatIniEmi, eDatFinEmi,
                       eDatIniLan, eDatFinLan, eTpoPgt, eDoc, eCodCli, eCodCat, eCodVen})
    connect(e, &QLineEdit::textChanged, this, [this] { DesabilitarImpressao(); });
  connect(eCodCli, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("cliente"), {QStringLiteral("cod")}, {eCli, eCgcCli}, {CampoRel, QStringLiteral("cgc")},
                       {eCodCli->text().trimmed()});
  });
  connect(eCodCat, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("categori"), {QStringLiteral("cod")}, {eCat}, {QStringLiteral("cat")},
                       {eCodCat->text().trimmed()});
  });
  connect(eCodVen, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("vendedor"), {QStringLiteral("cod")}, {eVen}, {QStringLiteral("ven")},
                       {eCodVen->text().trimmed()});
    Esvaziar();
  });
  // A click on the caption of the expected payment form, the seller or the
  // broker empties the list, as a change of the seller's code does.
  for (const char* nome : {"lForPagPre", "qt_lPrevista", "lVen", "lCor"})
    if (auto* rotulo = findChild<tNovoLabel*>(QLatin1String(nome))) rotulo->onMouseDown2 = [this] { Esvaziar(); };
  connect(eCodCc, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("cc"), {QStringLiteral("cod")}, {eCc, eBan},
                       {QStringLiteral("cc"), QStringLiteral("ban")}, {eCodCc->text().trimmed()});
  });
  connect(eCodForPag, &QLineEdit::textChanged, this,
          [this] { BuscarDescricaoCodigo(QStringLiteral("forpag"), QStringLiteral("cod"), eCodForPag, QStringLiteral("forpag")); });
  connect(Timer1, &QTimer::timeout, this, [this] { Tique(); });
  LigarAcoes();
  LigarOperacoes();
  OnShow = [this](TForm&) {
    InstalarDica();
    Timer1->start();
    if (VerificarPermissao(QStringLiteral("AplConAbr"), QStringLiteral("CadRec"))) BitBtn1Click();
  };
  // F3 and a letter in a filter's code box open its lookup, as on every form.
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers m) {
    if (tecla == Qt::Key_Insert && (m & Qt::ControlModifier)) {
      FecharComResultado(*this, 6);
    } else if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && focusWidget() == dgnLis) {
      // Enter in the grid receives the marked rows.
      tecla = 0;
      dgnLis->setFocus();
      BitBtn5Click();
    } else {
      AuxiliarCampoPorTecla(f, tecla, m);
    }
  };
}

// The application's hints go to the list's status bar while it shows; the
// record-form closing takes the handler away again.
void TRelRec::InstalarDica() {
  dicaAplicacao_.clear();
  DefinirTratadorDica([lista = QPointer<TRelRec>(this)](const QString& dica) {
    if (!lista) return;
    lista->dicaAplicacao_ = dica;
    lista->Rodape->setText(dica);
  });
}

void TRelRec::Tique() {
  const QDateTime agora = Relogio::Agora();
  lhora->setText(agora.toString(QStringLiteral("hh:mm")));
  ldata->setText(agora.toString(QStringLiteral("dd-MM-yyyy")));
  if (!dicaAplicacao_.isEmpty()) return;
  if (QWidget* foco = focusWidget()) Rodape->setText(foco->toolTip());
}

void TRelRec::DesabilitarImpressao() { bImp->setEnabled(false); }

void TRelRec::Situacao() {
  DesabilitarImpressao();
  lValJur->setVisible(rbApa->isChecked());
  eValJur->setVisible(rbApa->isChecked());
}

void TRelRec::Esvaziar() {
  cdLis->Esvaziar();
  bPag->setEnabled(false);
}

void TRelRec::EscolherLinha() {
  if (!cdLis->Active() || cdLis->IsEmpty()) return;
  cod = cdLis->FieldByName(QStringLiteral("CodRec"))->AsString();
  CodParRecSel = cdLis->FieldByName(QStringLiteral("Cod"))->AsString();
  FecharComResultado(*this, mrOk);
}

FiltrosRelRec TRelRec::LerFiltros() const {
  FiltrosRelRec f;
  f.situacao = rbTod->isChecked()   ? SituacaoRelRec::Todas
               : rbPag->isChecked() ? SituacaoRelRec::Recebidas
               : rbApa->isChecked() ? SituacaoRelRec::AReceber
                                    : SituacaoRelRec::Nenhuma;
  f.codCli = eCodCli->text().trimmed();
  f.cgcCli = eCgcCli->text().trimmed();
  f.agrFil = cbAgrFil->isChecked();
  f.codCat = eCodCat->text().trimmed();
  f.categoriasPermitidas = CategoriasPermitidas;
  f.codCid = eCodCid->text();
  f.valIni = eValIni->text();
  f.valFin = eValFin->text();
  f.codForPag = eCodForPag->text().trimmed();
  f.obs = eObs->text().trimmed();
  f.doc = eDoc->text().trimmed();
  f.codCon = eCodCon->text().trimmed();
  f.codVen = imobiliario_ ? QString() : eCodVen->text().trimmed();
  // The broker's commissions belong to the real-estate module.
  f.codFor = imobiliario_ ? eCodFor->text().trimmed() : QString();
  f.codBanRem = eCodBanRem->text().trimmed();
  f.codLot = CodigosValidosRelRec(eCodLot);
  f.datIniVct = eDatIniVct->text();
  f.datFinVct = eDatFinVct->text();
  f.datIniPgt = eDatIniPgt->text();
  f.datFinPgt = eDatFinPgt->text();
  f.datIniEmiBlo = eDatIniEmiBlo->text();
  f.datFinEmiBlo = eDatFinEmiBlo->text();
  f.datIniEmi = eDatIniEmi->text();
  f.datFinEmi = eDatFinEmi->text();
  f.datIniLan = eDatIniLan->text();
  f.datFinLan = eDatFinLan->text();
  f.tpoPgt = eTpoPgt->text().trimmed();
  f.temBlo = TresViasDeRelRec(rgTemBlo);
  f.cliGerRem = TresViasDeRelRec(rgCliGerRem);
  f.lisGerRem = TresViasDeRelRec(rgLisGerRem);
  f.codCc = eCodCc->text().trimmed();
  f.codPlaCon = eCodPlaCon->Text().trimmed();
  f.codCenCus = eCodCenCus->Text().trimmed();
  f.semPlaCon = cbSemPlaCon->isChecked();
  f.codCob = CodigosValidosRelRec(eCodCob);
  f.semCobrador = cbCodCob->isChecked();
  f.datPro = podeProrrogar_ && cbDatPro->isChecked();
  f.exiCom = cbExiCom->isChecked();
  f.lot = imobiliario_ && cbLot->isChecked();
  f.loc = imobiliario_ && cbLoc->isChecked();
  f.academia = RegCli.Cadastro[EmpresaAtual].Academia;
  f.auxRecNov = AuxRecNov;
  return f;
}

void TRelRec::BitBtn1Click() {
  if (!VerificarCategoriaPermitida(eCodCat->text().trimmed(), CategoriasPermitidas, false)) return;
  const FiltrosRelRec f = LerFiltros();
  ConsultaRelRec c = MontarConsultaRelRec(f);
  if (c.parar) return;
  Ordem = cbOrd->currentIndex();
  eTot->setText(QStringLiteral("0"));
  eSel->setText(QStringLiteral("0"));
  qLista->Close();
  qLista->SQL.clear();
  if (!c.erroTitulo.isEmpty()) {
    ExibirMensagem(c.erroTitulo, c.erroTexto, 1, 1);
    return;
  }
  if (eCodCli->text().trimmed() != c.codCliAjustado) eCodCli->setText(c.codCliAjustado);
  eCodCid->setText(c.codCidAjustado);
  if (c.perguntarDemora &&
      ExibirMensagem(QStringLiteral("Atenção"), QStringLiteral("A consulta solicitada demorará alguns minutos.|Deseja continuar?"),
                     2, 2) != 1)
    return;
  const bool gerenciador = QFile::exists(ResolverCaminho(QStringLiteral("\\Db\\UtilizaGBD.txt")));
  TotaisRelRec t;
  dgnLis->SelectAll(0);
  Esvaziar();
  if (gerenciador) {
    if (!PedirAoGerenciador(TextoLiteralRelRec(c))) return;
  } else {
    if (!AbrirLista(c.linhas, c.valores, QString())) return;
    t = MontarLinhas(f.exiCom, c.codCidAjustado);
  }
  MostrarTotais(t);
}

// The rows of the open query, with the progress panel showing and the
// grid's refresh held until the last row.
TotaisRelRec TRelRec::MontarLinhas(bool exiCom, const QString& codCid) {
  OpcoesLinhasRelRec o;
  o.campoRel = CampoRel;
  o.codCid = codCid;
  o.exiCom = exiCom;
  o.imobiliario = imobiliario_;
  o.exiDadImo = cbExiDadImo->isChecked();
  o.hoje = Relogio::Agora().date();
  const int total = qLista->RecordCount();
  // The gauge is drawn at most about a hundred times, whatever the rows.
  const int passo = std::max(1, total / 100);
  int lidas = 0;
  o.avancar = [this, &lidas, total, passo] {
    ++lidas;
    if (lidas % passo == 0 || lidas == total) tCon->SetProgress(lidas);
  };
  dgnLis->setUpdatesEnabled(false);
  cdLis->DisableControls();
  struct RetomarRelRec {
    TRelRec* l;
    ~RetomarRelRec() {
      l->tCon->hide();
      l->cdLis->EnableControls();
      l->dgnLis->setUpdatesEnabled(true);
    }
  } retomar{this};
  tCon->SetCaption1(QStringLiteral("Buscando Parcelas"));
  tCon->move((width() - tCon->width()) / 2, (height() - tCon->height()) / 2);
  tCon->show();
  tCon->raise();
  tCon->SetMaxValue(total);
  return MontarLinhasRelRec(*qLista, *cdLis, o);
}

bool TRelRec::AbrirLista(const QStringList& sql, const QVariantList& valores, const QString&) {
  PrepararConsultaRelRec(*qLista, sql, valores);
  try {
    qLista->Open();
    return true;
  } catch (const EDatabaseError& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível abrir consulta|Mensagem:|") + e.Mensagem(), 1, 1);
    // The query as it was asked, for whoever looks into the failure.
    QSaveFile arquivo(ResolverCaminho(QDir(PastaArquivosTemporarios).filePath(QStringLiteral("consulta.txt"))));
    if (arquivo.open(QIODevice::WriteOnly)) {
      arquivo.write(sql.join(QStringLiteral("\r\n")).toUtf8());
      arquivo.commit();
    }
    return false;
  }
}

// The request to the database manager keeps its text form; every value in
// it is an escaped literal.  Its answer is read and discarded: no rows come
// back into the list.
bool TRelRec::PedirAoGerenciador(const QString& literal) {
  const QString requisicao = ArquivoRequisicaoGBD();
  const QString resposta = ArquivoRespostaGBD();
  QFile::remove(resposta);
  QFile::remove(requisicao);
  QStringList linhas = {QStringLiteral("g"), QStringLiteral("SQLInicio")};
  linhas += literal.split(u'\n');
  linhas << QStringLiteral("SQLFim") << QStringLiteral("[Variaveis]")
         << QStringLiteral("gJuroDiaRec=") + QString::number(PercentualJuroMes)
         << QStringLiteral("gMultaRec=") + QString::number(PercentualMulta) << QStringLiteral("CampoRel=") + CampoRel;
  if (!eCodCid->text().isEmpty()) linhas << QStringLiteral("CodCid=") + eCodCid->text();
  QSaveFile f(requisicao);
  const QByteArray dados = Cp1252::CodificarSubstituindo(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit())
    throw EArquivo(QStringLiteral("Não foi possível gravar o arquivo"), requisicao);
  GravarStatusArquivoGBD(requisicao, u'f');
  const QChar status = AguardarRespostaGBD(resposta);
  if (status != u'f')
    ExibirMensagem(QStringLiteral("Não foi possível abrir consulta"),
                   QStringLiteral("Mensagem:") + LerMensagemRespostaGBD(resposta), 1, 1);
  QFile::remove(resposta);
  return status == u'f';
}

void TRelRec::MostrarTotais(const TotaisRelRec& t) {
  eTot->setText(MoedaRelRec(t.total - t.abatimentos, 13));
  eValPar->setText(MoedaRelRec(t.parcelas - t.abatimentos, 13));
  eValJur->setText(MoedaRelRec(t.encargos, 10));
  eSomCom->setText(MoedaRelRec(t.comissao, 10));
  bPag->setEnabled(t.linhas > 0);
  cdLis->SetIndexFieldNames(IndiceOrdemRelRec(cbOrd->currentIndex()));
  dgnLis->setFocus();
  if (t.abatimentos != Decimal()) {
    lVlrAba->show();
    eVlrAba->show();
    eVlrAba->setText(MoedaRelRec(t.abatimentos, 13));
  }
  cdLis->First();
  eQua->setText(t.linhas > 0 ? QStringLiteral("%1").arg(t.linhas, 4) : QString());
  if (!CodParRecSel.isEmpty()) cdLis->Locate(QStringLiteral("Cod"), CodParRecSel.toInt());
  bImp->setEnabled(true);
}

void TRelRec::NegativaClick() {
  if (Ordem != 1) {
    ExibirMensagem(QStringLiteral("Relatório de Negativações não impresso"),
                   QStringLiteral("Mensagem: Só é permitido imprimir quando a lista está em ordem de "
                                  "Cliente/Vencimento.||Mude a ordem a Aplique novamente."),
                   4, 1);
    return;
  }
  const bool imobiliario = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  GravarCartaPendenciasRelRec(MontarCartaPendenciasRelRec(
      LinhasCartaRelRec(*cdLis), LerClienteCartaRelRec,
      imobiliario ? BuscaImovelCartaRelRec(LerImovelCartaRelRec) : BuscaImovelCartaRelRec()));
}
