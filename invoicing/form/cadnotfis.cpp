// The nota fiscal form: creation, the record's data sets, the status
// writes and warnings, closing.
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/cancelar_nota.h"
#include "invoicing/nfe/carta_correcao.h"
#include "invoicing/nfe/enviar_nota.h"
#include "invoicing/nfe/inutilizar_nota.h"
#include "invoicing/nfe/status_componente.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/exportacao.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/faturamento.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbcombobox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/dbradiogroup.h"
#include "foundation/ui/filtro.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/teclas_formulario.h"
#include "invoicing/form/campos_nota.h"
#include "invoicing/form/grade_mascara.h"
#include "invoicing/form/numeracao_nota.h"
#include "invoicing/form/status_nota.h"
#include "invoicing/printing/relatorios_danfe.h"
#include "nfe/services/componente_nfe.h"
#include "ui_cadnotfis.h"

namespace {
// The query of the items' taxes summed per tax and situation, on the note's key,
// in the order its grid shows them.
const char* const SqlImpostosNota =
    "select m.imp, "
    "sum(coalesce(i.bascal, 0) * coalesce(nullif(trim(replace(i.porbascal, ',', '.')), '')::numeric, 100) / 100) "
    "as bascal, sum(coalesce(i.valimp, 0)) as valimp, i.codsittri, i.codimp, m.ope "
    "from impnf i join itenotfi t on t.cod = i.coditenotfis "
    "left join imposto m on m.cod = i.codimp "
    "where t.cnotfis = :c group by i.codimp, m.imp, m.ope, i.codsittri order by i.codimp, i.codsittri";

FormNotaFiscal::AvisoIncidente& AvisoIncidenteNota() {
  static FormNotaFiscal::AvisoIncidente aviso = [](const QString& assunto, const QStringList& lista) {
    try {
      EnviarExportacao(QString(), assunto, lista, ResolverCaminho(QStringLiteral("\\")));
    } catch (const std::exception&) {
      // The report is a courtesy: the transaction is already undone.
    }
  };
  return aviso;
}

Tabela* TabelaNota(QObject* dono, const char* nome, const char* tabela) {
  auto* t = new Tabela(dono);
  t->setObjectName(QLatin1String(nome));
  t->SetTableName(QLatin1String(tabela));
  t->setTag(1);
  return t;
}
}  // namespace

tCadNotFisNew::tCadNotFisNew(QWidget* dono) : FormNotaFiscal(VarianteNotFisNova(), dono) {}
tCadNotFis::tCadNotFis(QWidget* dono) : FormNotaFiscal(VarianteNotFisAntiga(), dono) {}

FormNotaFiscal::FormNotaFiscal(const VarianteNotaFiscal& variante, QWidget* dono) : TForm(dono), variante_(variante) {
  KeyPreview = true;
  CriarDados();
  Ui::FormNotaFiscal ui;
  ui.setupUi(this);
  nav = ui.nav;
  nav->ChavePropria = QStringLiteral("CadNotFis");   // both twins answer to one key
  eCodNot = ui.eCodNot, eCodFor = ui.eCodFor, eChaAceNfe = ui.eChaAceNfe, eAviCan = ui.eAviCan;
  eCodFor_ntra = ui.eCodFor_ntra;
  lCodFor = ui.lCodFor, lSitNfe = ui.lSitNfe, lChaAce = ui.lChaAce, lIte = ui.lIte, lCod = ui.lCod;
  bEnvNfe = ui.bEnvNfe, bPesVol = ui.bPesVol;
  cbCan = ui.cbCan, cbImp = ui.cbImp, cbEnt = ui.cbEnt;
  DBEdit2 = ui.DBEdit2, rgCliFor = ui.rgCliFor;
  eCod = ui.eCod, eSer = ui.eSer, eMod = ui.eMod, eDat = ui.eDat, eCFOP = ui.eCFOP, eRua = ui.eRua;
  dbSitFre = ui.dbSitFre;
  pAviCan = ui.pAviCan, pFat = ui.pFat, pModNotFis = ui.pModNotFis, pOpeNotFis = ui.pOpeNotFis, pImpNF = ui.pImpNF;
  pLeiTra = ui.pLeiTra, tDbGridNew2 = ui.tDbGridNew2;
  cbTipMov = ui.cbTipMov, rgEntSai = ui.rgEntSai, rgModNotFis = ui.rgModNotFis, rgOpe = ui.rgOpe;
  eOutMod = ui.eOutMod, eCodNotFis_n1 = ui.eCodNotFis_n1, eImpIni = ui.eImpIni, eImpFin = ui.eImpFin;
  bSaiAss = ui.bSaiAss, bConOpe = ui.bConOpe, bConMod = ui.bConMod;
  grdIte = ui.grdIte;
  EnviarNFe1 = ui.EnviarNFe1, EnviarTodasNFe1 = ui.EnviarTodasNFe1, N1 = ui.N1, BuscarPedido1 = ui.BuscarPedido1;
  N2 = ui.N2, CancelarNFe1 = ui.CancelarNFe1, InutilizarNFe1 = ui.InutilizarNFe1, EnviarEmailNFe1 = ui.EnviarEmailNFe1;
  ImportadosistemaDOS1 = ui.ImportadosistemaDOS1;
  NotaFiscal1 = ui.NotaFiscal1, CopiadaNota1 = ui.CopiadaNota1, Intervalo1 = ui.Intervalo1, DANFE1 = ui.DANFE1;
  gerCarCorEle = ui.gerCarCorEle, CartadeCorreoEletrnica1 = ui.CartadeCorreoEletrnica1;
  N3 = ui.N3, ListagemNotas1 = ui.ListagemNotas1, Fechar1 = ui.Fechar1;
  setWindowTitle(QStringLiteral("Nota Fiscal"));
  CriarComponentesCabecalho();
  tSitNfe = new QTimer(this);
  tSitNfe->setObjectName(QStringLiteral("tSitNfe"));
  tSitNfe->setInterval(5000);
  rgModNotFis->SetItems({QStringLiteral("Nota Fiscal Eletrônica (NF-e)"),
                         QStringLiteral("Nota Fiscal Eletrônica de Serviços (NFS-e)"),
                         QStringLiteral("Nota Fiscal Consumidor Eletrônica (NFC-e)"), QStringLiteral("Outro")});
  rgModNotFis->setProperty("Tag", 1);
  rgEntSai->SetItems({QStringLiteral("Entrada"), QStringLiteral("Saída")});
  rgCliFor->Values = {QStringLiteral("C"), QStringLiteral("F")};
  rgCliFor->SetColumns(2);
  rgCliFor->SetItems({QStringLiteral("Cliente"), QStringLiteral("Fornecedor")});
  dbSitFre->SetItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                      QStringLiteral("4"), QStringLiteral("9")});
  dbSitFre->setEditable(false);
  for (QCheckBox* c : {cbEnt}) {
    auto* d = static_cast<TDBCheckBox*>(c);
    d->ValueChecked = QStringLiteral("1");
    d->ValueUnchecked = QStringLiteral("0");
  }
  LigarComponentes();
  FormCreate();
}

// The party field's events stop before the form's parts go: the data sets
// are freed before the boxes, and a box cleared on the way must not read them.
FormNotaFiscal::~FormNotaFiscal() {
  delete eventosDestinatario_;
  if (DBEdit2) DBEdit2->disconnect(this);
}

void FormNotaFiscal::CriarDados() {
  p = TabelaNota(this, "p", "notfis");
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  p->AdicionarCampoCalculado(QStringLiteral("NumCon"), TFieldType::ftInteger);
  p->OnCalcFields = [](TDataSet& ds) {
    const int primeiro = RegCli.Cadastro[EmpresaAtual].NumPriNf;
    ds.FieldByName(QStringLiteral("NumCon"))->SetAsInteger(ds.FieldByName(QStringLiteral("Cod"))->AsInteger() - primeiro);
  };
  qIte = new Consulta(this);
  qIte->setObjectName(QStringLiteral("qIte"));
  // Its statement, with what the grid shows of each item's product, comes
  // with the grid's set-up (PrepararExibicaoItens).
  qIte->setTag(1);
  dsIte = new TDataSource(this);
  dsIte->setObjectName(QStringLiteral("dsIte"));
  dsIte->SetDataSet(qIte);
  qImp = new Consulta(this);
  qImp->setObjectName(QStringLiteral("qImp"));
  qImp->SQL << QString::fromLatin1(SqlImpostosNota);
  qImp->setTag(1);
  tIteNot = TabelaNota(this, "tIteNot", "itenotfi");
  tParNotFis = TabelaNota(this, "tParNotFis", "parnotfi");
  tNotFisRef = TabelaNota(this, "tNotFisRef", "notfisref");
  for (Tabela* t : {tIteNot, tParNotFis, tNotFisRef}) t->BeforeInsert = [this](TDataSet&) { PostarAntesDoDetalhe(); };
  Filtro = new tFiltro(this);
  Filtro->setObjectName(QStringLiteral("Filtro"));
  CriarTabelasMemoria();
}

void FormNotaFiscal::CriarTabelasMemoria() {
  tNotFisEnv = new TabelaMemoria(this);
  tNotFisEnv->setObjectName(QStringLiteral("tNotFisEnv"));
  tNotFisEnv->AdicionarCampo(QStringLiteral("Sel"), TFieldType::ftBoolean);
  tNotFisEnv->AdicionarCampo(QStringLiteral("cNotFis"), TFieldType::ftInteger)->Visible = false;
  tNotFisEnv->AdicionarCampo(QStringLiteral("CodNotFis"), TFieldType::ftInteger)->DisplayLabel = QStringLiteral("Nota");
  tNotFisEnv->AdicionarCampo(QStringLiteral("RazSoc"), TFieldType::ftString, 30)->DisplayLabel =
      QStringLiteral("Razão Social");
  TField* valor = tNotFisEnv->AdicionarCampo(QStringLiteral("ValLiq"), TFieldType::ftNumeric);
  valor->DisplayLabel = QStringLiteral("Valor");
  valor->DisplayFormat = QStringLiteral("##,##0.00");
  tAceNcm = new TabelaMemoria(this);
  tAceNcm->setObjectName(QStringLiteral("tAceNcm"));
  tAceNcm->AdicionarCampo(QStringLiteral("Cod"), TFieldType::ftInteger)->DisplayLabel = QStringLiteral("Código");
  tAceNcm->AdicionarCampo(QStringLiteral("CodBar"), TFieldType::ftString, 13)->DisplayLabel =
      QStringLiteral("Referência");
  tAceNcm->AdicionarCampo(QStringLiteral("Mer"), TFieldType::ftString, 120)->DisplayLabel = QStringLiteral("Descrição");
  tAceNcm->AdicionarCampo(QStringLiteral("Ncm"), TFieldType::ftString, 15)->DisplayLabel = QStringLiteral("NCM Atual");
  tAceNcm->AdicionarCampo(QStringLiteral("CodIte"), TFieldType::ftInteger)->Visible = false;
  for (TabelaMemoria* t : {tNotFisEnv, tAceNcm}) t->Open();
  dsAceNcm = new TDataSource(this);
  dsAceNcm->setObjectName(QStringLiteral("dsAceNcm"));
  dsAceNcm->SetDataSet(tAceNcm);
}

// The items' observation exists only where the dictionary declares it.
void FormNotaFiscal::DeclararObservacaoItens() {
  if (LerValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("IteNotFi.Campos"), QStringLiteral("Obs"))
          .trimmed()
          .isEmpty())
    return;
  for (TDataSet* ds : std::initializer_list<TDataSet*>{tIteNot, qIte})
    if (!ds->FindField(QStringLiteral("obs"))) ds->AdicionarCampo(QStringLiteral("obs"), TFieldType::ftMemo);
  for (QAction* a : {EditarObservaonosItens1, EditarObservaonoItemselecionado1}) a->setVisible(true);
}

// A detail row refers to the note by its key: a note being inserted is
// posted first.
void FormNotaFiscal::PostarAntesDoDetalhe() {
  if (p->State() == TDataSetState::dsInsert) p->Post();
}

void FormNotaFiscal::LigarComponentes() {
  p->AfterOpen = [](TDataSet& ds) { MascararCabecalhoNota(ds); };
  p->BeforeInsert = [this](TDataSet&) { pBeforeInsert(); };
  p->AfterInsert = [this](TDataSet&) { pAfterInsert(); };
  p->BeforeEdit = [this](TDataSet&) { pBeforeEdit(); };
  p->BeforePost = [this](TDataSet&) { pBeforePost(); };
  p->BeforeDelete = [this](TDataSet&) { pBeforeDelete(); };
  p->AfterPost = [this](TDataSet&) { pAfterPost(); };
  p->AfterCancel = [this](TDataSet&) { pAfterCancel(); };
  p->AfterDelete = [this](TDataSet&) { pAfterDelete(); };
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* f) { dspDataChange(f ? f->FieldName() : QString()); });
  connect(dsp, &TDataSource::registroMudou, this, [this] { dspDataChange({}); });
  connect(dsp, &TDataSource::dadosMudaram, this, [this] { dspDataChange({}); });
  connect(dsp, &TDataSource::estadoMudou, this, [this] { dspStateChange(); });
  // Enter in the search edits searches; any other key takes the shared way.
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    QWidget* ativo = ControleAtivo(f);
    if (TeclaEnter(tecla) && (ativo == eCodNot || ativo == eCodFor)) {
      tecla = 0;
      Localizar();
      return;
    }
    if (ativo == eCFOP) eCfoKeyDown(tecla);
    TratarTeclasFormulario(f, tecla, estado);
  };
  connect(cbTipMov, &QComboBox::currentIndexChanged, this, [this] { cbTipMovChange(); });
  connect(eDat, &QLineEdit::textChanged, this, [this] { eDatChange(); });
  connect(tSitNfe, &QTimer::timeout, this, [this] { tSitNfeTimer(); });
  connect(eCodFor_ntra, &QLineEdit::textChanged, this, [this] { eCodFor_ntraChange(); });
  MascararCelulasPeloCampo(*tDbGridNew2);
  connect(tDbGridNew2, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    tDbGridNew2CellClick(tDbGridNew2->Modelo()->NomeColuna(i.column()));
  });
  AoClicar(Fechar1, [this] { Fechar1Click(); });
  AoClicar(ListagemNotas1, [this] { ListagemNotas1Click(); });
  connect(bConMod, &QPushButton::clicked, this, [this] {
    if (TForm* f = FormularioDe(pModNotFis->parentWidget()); f && f != this) FecharComResultado(*f, mrOk);
  });
  connect(bConOpe, &QPushButton::clicked, this, [this] {
    if (TForm* f = FormularioDe(pOpeNotFis->parentWidget()); f && f != this) FecharComResultado(*f, mrOk);
  });
  connect(bSaiAss, &QPushButton::clicked, this, [this] {
    if (TForm* f = FormularioDe(pOpeNotFis->parentWidget()); f && f != this) FecharComResultado(*f, mrCancel);
  });
  LigarComponentesCabecalho();
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm&, TCloseAction& acao) { FormClose(acao); };
}

// Creation, in the order the form's life needs it.
void FormNotaFiscal::FormCreate() {
  CanNot = PaiBra = TemST = vPerImpNot = false;
  UsaAssImp = LerTabelaConfig(QStringLiteral("UsaAssImp"), QStringLiteral("0"));
  const bool temRegras = ExisteTabela(QStringLiteral("conimp")) &&
                         ExecutarMeu(QStringLiteral("select 1 from conimp limit 1")).Linhas() > 0;
  AlterarConfiguracao1->menuAction()->setVisible(temRegras);
  const QString valorUnitario = LerTabelaConfig(QStringLiteral("ForValUniVen"), QStringLiteral("8.2"));
  FormatarValorUnitarioItens(valorUnitario);
  vForValUni = QStringLiteral("%") + valorUnitario + QStringLiteral("n");
  t = Relogio::Agora();
  vSqlImp = qImp->SQL.join(u'\n');
  vDesMer = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Geral"), QStringLiteral("CamMerFat"),
                        QStringLiteral("mer"));
  ProTer = QStringLiteral("P");
  DeclararObservacaoItens();
  const QString pastaImportacao = LerTabelaConfig(QStringLiteral("LocImpNotFis"), QString());
  if (!pastaImportacao.trimmed().isEmpty() && !QDir(ResolverCaminho(pastaImportacao)).exists())
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Foi informado um caminho de importação de nota fiscal que não é um caminho válido. "
                                  "Verificar com o suporte da Zelkor Sistemas, pois se você utiliza importação de "
                                  "venda, não conseguirá fazer a importação para gerar a nota fiscal."),
                   4, 1);
  GarantirIndicesNotaFiscal();
  PrepararFormulario(*this);
  AnexarManipuladores(*this);
  CopiadaNota1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")));
  if (!FaturamentoLocal && !FaturouVenda) gModNotFis = LerTabelaConfig(QStringLiteral("ModNotFis"), QStringLiteral("55"));
  CodSitOpeSimNacDos = LerTabelaConfig(QStringLiteral("CodSitOpeSimNacDos"), QStringLiteral("101"));
  VAZaNFe1 = new TVAZaNFe(this);
  VAZaNFe1->setObjectName(QStringLiteral("VAZaNFe1"));
  LigarStatusComponente(*VAZaNFe1);
  LigarEnvioNota(*this);
  LigarCancelamentoNota(*this);
  LigarInutilizacaoNota(*this);
  LigarCartaCorrecao(*this);
  Danfes = std::make_unique<RelatoriosDanfe>(
      this, CasasDoFormato(LerTabelaConfig(QStringLiteral("ForQuaVen"), QStringLiteral("6.2"))),
      CasasDoFormato(valorUnitario));
  LigarComandosSaida();
  LigarComandosNFSe();
  LigarComandosImportacao();
  LigarImportacaoVenda();
}

QString FormNotaFiscal::CnpjEmpresa() const {
  QString digitos;
  const QString cnpj = LerValorIni(arquivoNFe_.isEmpty() ? ResolverCaminho(Pg.ArqNFe) : arquivoNFe_,
                                   QStringLiteral("Emitente"), QStringLiteral("Cnpj"));
  for (QChar c : cnpj)
    if (c.isDigit()) digitos += c;
  return digitos;
}

EstadoNota FormNotaFiscal::Estado() const {
  EstadoNota e;
  if (!p->Active() || p->IsEmpty()) return e;
  e.sitNfe = LerSitNfe(p->FieldByName(QStringLiteral("SitNfe"))->AsString());
  e.mod = p->FieldByName(QStringLiteral("Mod"))->AsString().trimmed();
  e.imp = p->FieldByName(QStringLiteral("Imp"))->AsInteger();
  e.proprio = p->FieldByName(QStringLiteral("ProTer"))->AsString().trimmed() != QLatin1String("T");
  return e;
}

void FormNotaFiscal::MudaStatusNotFis(int Imp, int SitNfe, int Can) {
  GravarNotaSemGuarda([&] {
    p->FieldByName(QStringLiteral("Imp"))->SetAsInteger(Imp);
    p->FieldByName(QStringLiteral("Can"))->SetAsInteger(Can);
    p->FieldByName(QStringLiteral("SitNfe"))->SetAsInteger(SitNfe);
  });
}

// The program's own writes to the current note pass the "document may
// change" guard; a failed post is cancelled.
void FormNotaFiscal::GravarNotaSemGuarda(const std::function<void()>& preencher) {
  semGuarda_ = true;
  try {
    p->Edit();
    preencher();
    p->Post();
  } catch (...) {
    semGuarda_ = false;
    if (p->Editando()) p->Cancel();
    throw;
  }
  semGuarda_ = false;
}

QString FormNotaFiscal::pSitNfeGetText() const {
  if (!p->Active() || p->IsEmpty()) return {};
  return TextoSitNfe(p->FieldByName(QStringLiteral("SitNfe"))->AsString());
}

RecusaNaTransacao FormNotaFiscal::CaixaAvisoNfe(int tipo) {
  const QString situacao = tipo == 6 ? QStringLiteral("Denegada") : QStringLiteral("Cancelada");
  const QString motivo = MotivoCan(eChaAceNfe->text(), tipo, vPasNot);
  return RecusaNaTransacao(QStringLiteral("Nota Fiscal Eletrônica ") + situacao,
                           QStringLiteral("Não é possível fazer operações em Nota ") + situacao + QStringLiteral(".") +
                               QStringLiteral("|Motivo: ") + motivo);
}

void FormNotaFiscal::AvisoNfe(int tipo) { CaixaAvisoNfe(tipo).Mostrar(); }

RecusaNaTransacao FormNotaFiscal::CaixaDaRecusa(const RecusaNota& r) {
  if (r.tipo == RecusaNota::Tipo::AvisoNfe) return CaixaAvisoNfe(r.sitNfe);
  return RecusaNaTransacao(r.titulo, r.texto, r.figura);
}

void FormNotaFiscal::MostrarRecusa(const RecusaNota& r) { CaixaDaRecusa(r).Mostrar(); }

// Inside a command's transaction (a tax row, the prices, an item) the
// refusal is carried out and told after the rollback; otherwise at once.
void FormNotaFiscal::RecusarNota(const RecusaNota& r) {
  if (Conexao && Conexao->InTransaction()) throw CaixaDaRecusa(r);
  MostrarRecusa(r);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void FormNotaFiscal::ConferirDocumentoPodeMudar() {
  if (auto r = RecusaAlteracaoDocumento(Estado())) {
    MostrarRecusa(*r);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
}

// The note as stored now, locked until the transaction ends; nothing when
// it is gone.
std::optional<EstadoNota> FormNotaFiscal::EstadoNotaBloqueada(int c) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(sitnfe::text, ''), coalesce(mod, ''), coalesce(imp, 0), coalesce(proter, '') "
                     "from notfis where c = $1 for update"),
      {c});
  if (r.Linhas() == 0) return std::nullopt;
  EstadoNota e;
  e.sitNfe = LerSitNfe(TextoEm(r, 0, 0));
  e.mod = TextoEm(r, 0, 1).trimmed();
  e.imp = InteiroEm(r, 0, 2);
  e.proprio = TextoEm(r, 0, 3).trimmed() != QLatin1String("T");
  return e;
}

// Inside a command's transaction, before anything is written: the note is
// locked first (the header before its items and their stock rows, the
// order its deletion takes them in, so the two never wait on each other
// crosswise) and the command's guard is taken again on it as stored now.
// A note sent, authorised, printed or cancelled at another workstation
// since the form read it, or deleted there, is refused with the guard's
// words, told after the rollback.
std::optional<RecusaNaTransacao> FormNotaFiscal::RecusaNotaDoComando(
    const std::function<std::optional<RecusaNota>(const EstadoNota&)>& guarda) {
  const std::optional<EstadoNota> agora = EstadoNotaBloqueada(CodigoNota());
  if (!agora)
    return RecusaNaTransacao(QStringLiteral("Não pode alterar"),
                             QStringLiteral("A nota fiscal foi excluída em outra estação"));
  if (auto r = guarda(*agora)) return CaixaDaRecusa(*r);
  return std::nullopt;
}

void FormNotaFiscal::BloquearNotaDoComando(const std::function<std::optional<RecusaNota>(const EstadoNota&)>& guarda) {
  if (auto r = RecusaNotaDoComando(guarda)) throw *r;
}

FormNotaFiscal::AvisoIncidente FormNotaFiscal::InstalarAvisoIncidente(AvisoIncidente aviso) {
  AvisoIncidente anterior = std::move(AvisoIncidenteNota());
  AvisoIncidenteNota() = std::move(aviso);
  return anterior;
}

void FormNotaFiscal::Fechar1Click() { Close(); }

// Closing: a transaction left open is undone and reported, a pending note
// posted (a refusal keeps the form open), then the shared close.
void FormNotaFiscal::FormClose(TCloseAction& acao) {
  ConcluirTransacaoRegistro(false);
  if (Conexao && Conexao->InTransaction()) {
    Conexao->Rollback();
    const QString controle = RegCli.Cadastro[EmpresaAtual].controle;
    const QString filial = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("geral"),
                                       QStringLiteral("Filial"));
    AvisoIncidenteNota()(QStringLiteral("Erro 001 ") + controle + u' ' + filial,
                         {controle + u'-' + filial, ResolverCaminho(QStringLiteral("\\ini\\log.ini"))});
  }
  if (p->Editando()) {
    try {
      p->Post();
    } catch (...) {
      acao = TCloseAction::caNone;
      throw;
    }
  }
  tSitNfe->stop();
  SalvarEstadoFormulario(*this, acao);
}

// The transaction of a note's numbering or deletion: begun before the
// data set writes, committed after; anything left (a write that failed) is
// undone at the next turn of the event loop.
void FormNotaFiscal::IniciarTransacaoRegistro() {
  ConcluirTransacaoRegistro(false);
  transacaoRegistro_ = std::make_unique<TransacaoProcedimento>();
  QTimer::singleShot(0, this, [this] { ConcluirTransacaoRegistro(false); });
}

void FormNotaFiscal::ConcluirTransacaoRegistro(bool confirmar) {
  if (!transacaoRegistro_) return;
  std::unique_ptr<TransacaoProcedimento> t = std::move(transacaoRegistro_);
  if (confirmar) t->Confirmar();
}
