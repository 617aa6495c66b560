#include "fiscal/mdfe/cmandocfisele.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "fiscal/mdfe/envio_mdfe.h"
#include "fiscal/mdfe/eventos_mdfe.h"
#include "fiscal/mdfe/listas_mdfe.h"
#include "fiscal/mdfe/preenchimento_mdfe.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcombobox.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbmemo.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/teclas_formulario.h"
#include "nfe/mdfe/componente_mdfe.h"
#include "ui_cmandocfisele.h"

namespace {
const QString kTituloFinalizado = QStringLiteral("Atenção!");
const QString kTextoFinalizado = TextoManifestoFinalizado();

[[noreturn]] void AbortarMdf() { throw tMeuErro(QStringLiteral("SemMensagem")); }

QStringList SiglasEstados() {
  return {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
          "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
}

Consulta* NovaListaMdf(QObject* dono, const char* nome, const QString& sql, TDataSource*& fonte) {
  auto* q = new Consulta(dono);
  q->setObjectName(QString::fromLatin1(nome));
  q->setTag(1);   // opened by the form when a manifest is shown
  q->SQL << sql;
  fonte = new TDataSource(dono);
  fonte->setObjectName(QStringLiteral("ds") + QString::fromLatin1(nome).mid(1));
  fonte->SetDataSet(q);
  return q;
}

// Titles of the columns a list shows; the others stay hidden.
void TitulosListaMdf(TDataSet& ds, std::initializer_list<std::pair<const char*, const char*>> titulos) {
  for (const auto& f : ds.Fields()) f->Visible = false;
  for (const auto& [campo, titulo] : titulos) {
    TField* f = ds.FindField(QString::fromLatin1(campo));
    if (!f) continue;
    f->Visible = true;
    f->DisplayLabel = QString::fromUtf8(titulo);
  }
}

void ReabrirListaMdf(Consulta& q, const char* parametro, int codigo) {
  q.Close();
  q.SetParam(QString::fromLatin1(parametro), codigo);
  q.Open();
}
}  // namespace

tCadManDocFisEle::tCadManDocFisEle(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  CriarDados();
  Ui::tCadManDocFisEle ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  DBGrid1 = ui.DBGrid1;
  gLocCar = ui.gLocCar, gUniFedPer = ui.gUniFedPer, gCon = ui.gCon, gValPed = ui.gValPed;
  gMunDes = ui.gMunDes, gDocFis = ui.gDocFis;
  bInsLocCar = ui.bInsLocCar, bExcLocCar = ui.bExcLocCar, bInsUniFedPer = ui.bInsUniFedPer;
  bExcUniFedPer = ui.bExcUniFedPer, bInsCon = ui.bInsCon, bExcCon = ui.bExcCon, bInsValPed = ui.bInsValPed;
  bExcValPed = ui.bExcValPed, bInsMunDes = ui.bInsMunDes, bExcMunDes = ui.bExcMunDes;
  bInsDocFis = ui.bInsDocFis, bExcDocFis = ui.bExcDocFis, bInserirVeiculo = ui.bInserirVeiculo;
  bAlterarObs = ui.bAlterarObs, bEnviar = ui.bEnviar, bImprimir = ui.bImprimir, bEmail = ui.bEmail;
  cbUniCar = ui.cbUniCar, cbCodUniFedDes = ui.cbCodUniFedDes, cbCodUniFedPro = ui.cbCodUniFedPro;
  eSitMdf = ui.eSitMdf, eChave = ui.eChave, eModMDF = ui.eModMDF, eLocalizar = ui.eLocalizar;
  eTipCar = ui.eTipCar, eTipRod = ui.eTipRod, eUniFedVei = ui.eUniFedVei, eTipPro = ui.eTipPro;
  lSituacao = ui.lSituacao, cbProprietario = ui.cbProprietario, pProprietario = ui.pProprietario;
  pcPaginas = ui.pcPaginas, pcDocumentos = ui.pcDocumentos;
  Observacao1 = ui.Observacao1, DAMDFE1 = ui.DAMDFE1, ConfigurarImpressao1 = ui.ConfigurarImpressao1;
  Movimento1Acao = ui.Movimento1->menuAction();
  EnviarMDFe1 = ui.EnviarMDFe1, EncerrarMDFe1 = ui.EncerrarMDFe1, EnviarEmailMDFe1 = ui.EnviarEmailMDFe1;
  CancelarMDFe1 = ui.CancelarMDFe1;

  cbUniCar->SetItems({QStringLiteral("KG"), QStringLiteral("TON")});
  cbUniCar->setEditable(false);
  cbCodUniFedDes->SetItems(SiglasEstados());
  cbCodUniFedDes->setEditable(false);
  cbCodUniFedPro->SetItems(SiglasEstados());
  cbCodUniFedPro->setEditable(false);
  bEmail->setVisible(EmailDisponivel());
  EnviarEmailMDFe1->setVisible(EmailDisponivel());
  pcPaginas->setTabVisible(pcPaginas->indexOf(ui.tsAquaviario), false);
  pcDocumentos->setTabVisible(pcDocumentos->indexOf(ui.tsCTe), false);
  pcDocumentos->setTabVisible(pcDocumentos->indexOf(ui.tsNotPap), false);
  pProprietario->setVisible(false);
  pcPaginas->setCurrentWidget(ui.tsRodoviario);

  tAtualizar = new QTimer(this);
  tAtualizar->setObjectName(QStringLiteral("tAtualizar"));
  tAtualizar->setInterval(5000);
  LigarComandos();
  nav->DeleteOnClickAlternativo = [this] { ExcluirManifestoClick(); };
  // A manifest being typed is saved before the window closes; a refusal
  // keeps it open with what was typed.
  // Enter in "&Localizar:" finds the manifest; elsewhere the keys work as
  // on every form.
  OnKeyDown = [this](TForm& form, int& tecla, Qt::KeyboardModifiers estado) {
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && focusWidget() == eLocalizar) {
      tecla = 0;
      LocalizarCodigo();
      return;
    }
    TratarTeclasFormulario(form, tecla, estado);
  };
  OnCloseQuery = [this](TForm&) {
    tAtualizar->stop();
    if (p->Active() && p->Editando()) p->Post();
    return true;
  };
  OnShow = [this](TForm&) { ConfigurarComponenteMdf(Componente()); };
  PrepararFormulario(*this);
  setWindowState(windowState() | Qt::WindowMaximized);
  MostrarManifesto();
}

tCadManDocFisEle::~tCadManDocFisEle() = default;

void tCadManDocFisEle::CriarDados() {
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("ManDocFis"));
  p->SetIndexFieldNames(QStringLiteral("cod"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  // A test series (900 and above) shows only its own manifests.
  if (gSerNotFis >= QLatin1String("900")) {
    p->SetFilter(QStringLiteral("Ser = '") + QString(gSerNotFis).remove(QLatin1Char('\'')) + QLatin1Char('\''));
    p->SetFiltered(true);
  }
  qLocCar = NovaListaMdf(this, "qLocCar",
                         QStringLiteral("select l.cod, c.cid, c.uf, c.codibg from loccarmdf l "
                                        "left join cidade c on c.cod = l.codcid where l.codmandocfis = :m order by l.cod"),
                         dsLocCar);
  qUniFedPer = NovaListaMdf(this, "qUniFedPer",
                            QStringLiteral("select u.cod, u.coduf, e.est from unifedpermdf u "
                                           "left join estado e on e.cod = u.coduf where u.codmandocfis = :m order by u.cod"),
                            dsUniFedPer);
  qCon = NovaListaMdf(this, "qCon",
                      QStringLiteral("select c.cod, v.ven, v.cgc from conmdf c left join vendedor v on v.cod = c.codven "
                                     "where c.codmandocfis = :m order by c.cod"),
                      dsCon);
  qValPed = NovaListaMdf(this, "qValPed",
                         QStringLiteral("select cod, cgcfor, cgcres, numcom, val from valpedmdf "
                                        "where codmandocfis = :m order by cod"),
                         dsValPed);
  qMunDes = NovaListaMdf(this, "qMunDes",
                         QStringLiteral("select m.cod, c.cid, c.uf, c.codibg from mundesmdf m "
                                        "left join cidade c on c.cod = m.codcid where m.codmandocfis = :m order by m.cod"),
                         dsMunDes);
  qDocFis = NovaListaMdf(this, "qDocFis",
                         QStringLiteral("select cod, numdocfis, chaace from docfismdf where codmundesmdf = :m "
                                        "and tip is not null order by cod"),
                         dsDocFis);
  qLocCar->AfterOpen = [](TDataSet& ds) { TitulosListaMdf(ds, {{"cid", "Cidade"}, {"uf", "UF"}, {"codibg", "Cód. IBGE"}}); };
  qMunDes->AfterOpen = qLocCar->AfterOpen;
  qUniFedPer->AfterOpen = [](TDataSet& ds) { TitulosListaMdf(ds, {{"coduf", "Sigla"}, {"est", "Estado"}}); };
  qCon->AfterOpen = [](TDataSet& ds) { TitulosListaMdf(ds, {{"ven", "Condutor"}, {"cgc", "CPF"}}); };
  qValPed->AfterOpen = [](TDataSet& ds) {
    TitulosListaMdf(ds, {{"cgcfor", "CNPJ Fornecedor"},
                         {"cgcres", "CNPJ Responsável"},
                         {"numcom", "N° Comprovante"},
                         {"val", "Valor"}});
    if (TField* valor = ds.FindField(QStringLiteral("val"))) valor->DisplayFormat = QStringLiteral("0.00");
  };
  qDocFis->AfterOpen = [](TDataSet& ds) { TitulosListaMdf(ds, {{"numdocfis", "Número"}, {"chaace", "Chave de Acesso"}}); };
  qMunDes->AfterScroll = [this](TDataSet&) { LerMunicipio(); };

  p->OnNewRecord = [this](TDataSet&) { pOnNewRecord(); };
  p->BeforePost = [this](TDataSet&) { pBeforePost(); };
  p->AfterPost = [this](TDataSet&) {
    numeracao_.reset();
    MostrarManifesto();
  };
  p->OnPostError = [this](TDataSet&) {
    if (numeracao_) p->FieldByName(QStringLiteral("Num"))->Clear();
    numeracao_.reset();
  };
  p->BeforeEdit = [this](TDataSet&) { pBeforeEdit(); };
  p->AfterScroll = [this](TDataSet&) { MostrarManifesto(); };
  p->AfterCancel = [this](TDataSet&) { MostrarManifesto(); };
  connect(p, &TDataSet::estadoMudou, this, [this] { AjustarCombos(); });
  connect(p, &TDataSet::campoMudou, this, [this](TField* f) {
    const QString nome = f->FieldName().toLower();
    if (nome == QLatin1String("num") || nome == QLatin1String("datemi") || nome == QLatin1String("ser")) MostrarChave();
    MostrarNomes(f->FieldName());
  });
}

void tCadManDocFisEle::LigarComandos() {
  connect(tAtualizar, &QTimer::timeout, this, [this] { AtualizarEmProcesso(); });
  connect(Observacao1, &QAction::triggered, this, [this] { ObservacaoClick(); });
  connect(bAlterarObs, &QPushButton::clicked, this, [this] { AlterarObservacaoClick(); });
  connect(bInserirVeiculo, &QPushButton::clicked, this, [this] { InserirVeiculoClick(); });
  connect(cbProprietario, &QCheckBox::toggled, pProprietario, &QWidget::setVisible);
  connect(bEnviar, &QPushButton::clicked, this, [this] { EnviarClick(); });
  connect(EnviarMDFe1, &QAction::triggered, this, [this] { EnviarClick(); });
  connect(bImprimir, &QPushButton::clicked, this, [this] { ImprimirDamdfe(); });
  connect(DAMDFE1, &QAction::triggered, this, [this] { ImprimirDamdfe(); });
  connect(ConfigurarImpressao1, &QAction::triggered, this, [this] { ConfigurarImpressaoClick(); });
  connect(bEmail, &QPushButton::clicked, this, [this] { EnviarEmailClick(); });
  connect(EnviarEmailMDFe1, &QAction::triggered, this, [this] { EnviarEmailClick(); });
  connect(CancelarMDFe1, &QAction::triggered, this, [this] { CancelarManifestoMdf(*this); });
  connect(EncerrarMDFe1, &QAction::triggered, this, [this] { EncerrarManifestoMdf(*this); });
  LigarListasMdf(*this);
}

int tCadManDocFisEle::Situacao() const {
  if (!p->Active() || p->IsEmpty()) return 0;
  return p->FieldByName(QStringLiteral("SitMdf"))->AsInteger();
}

int tCadManDocFisEle::CodigoAtual() const {
  if (!p->Active() || p->IsEmpty() || p->State() == TDataSetState::dsInsert) return 0;
  return p->FieldByName(QStringLiteral("Cod"))->AsInteger();
}

void tCadManDocFisEle::pOnNewRecord() {
  p->FieldByName(QStringLiteral("DatEmi"))->SetAsDate(Relogio::Hoje());
  p->FieldByName(QStringLiteral("Imp"))->SetAsInteger(0);
  p->FieldByName(QStringLiteral("SitMdf"))->SetAsInteger(0);
  p->FieldByName(QStringLiteral("Mod"))->SetAsString(gModManDocFis);
  p->FieldByName(QStringLiteral("Ser"))->SetAsString(gSerManDocFis);
  p->FieldByName(QStringLiteral("CodModMDF"))->SetAsInteger(1);
  p->FieldByName(QStringLiteral("Obs"))->SetAsString(LerTabelaConfig(QStringLiteral("ObsModDocFis"), QString()));
}

void tCadManDocFisEle::pBeforePost() {
  if (p->FieldByName(QStringLiteral("Mod"))->AsString().trimmed() != QLatin1String("58")) {
    ExibirMensagem(QStringLiteral("Não pode confirmar"),
                   QStringLiteral("Modelo do Manifesto de Documentos Fiscais não é válido. O modelo deve ser 58."), 4, 1);
    AbortarMdf();
  }
  TField* num = p->FieldByName(QStringLiteral("Num"));
  if (p->State() != TDataSetState::dsInsert || !num->IsNull()) return;
  const QString serie = p->FieldByName(QStringLiteral("Ser"))->AsString().trimmed();
  numeracao_.emplace(serie);
  num->SetAsInteger(ProximoNumeroMdf(serie, QStringLiteral("58")));
}

void tCadManDocFisEle::pBeforeEdit() {
  if (gravandoProprio_) return;
  if (p->FieldByName(QStringLiteral("Imp"))->AsInteger() == 1 &&
      ExibirMensagem(QStringLiteral("Manifesto de Documentos Fiscais Impresso"), QStringLiteral("Deseja Alterar?"), 2,
                     2) != 1)
    AbortarMdf();
  if (Situacao() == 1) {
    ExibirMensagem(QStringLiteral("Não pode alterar"),
                   QStringLiteral("Manifesto de Documentos Fiscais em processo, favor enviar novamente para verificar "
                                  "o status do MDF-e."),
                   4, 1);
    AbortarMdf();
  }
}

void tCadManDocFisEle::GravarProprio(const std::function<void()>& mudar) {
  gravandoProprio_ = true;
  try {
    if (!p->Editando()) p->Edit();
    mudar();
    p->Post();
  } catch (...) {
    gravandoProprio_ = false;
    if (p->Editando()) p->Cancel();
    throw;
  }
  gravandoProprio_ = false;
}

void tCadManDocFisEle::GravarSituacao(int situacao, int impresso, const QString& chave) {
  GravarProprio([&] {
    p->FieldByName(QStringLiteral("SitMdf"))->SetAsInteger(situacao);
    p->FieldByName(QStringLiteral("Imp"))->SetAsInteger(impresso);
    p->FieldByName(QStringLiteral("ChaAce"))->SetAsString(chave);
  });
}

TVAZaMDFe& tCadManDocFisEle::Componente() {
  // Set up when first used as well, for a form used before it is shown.
  if (!componente_) {
    componente_ = std::make_unique<TVAZaMDFe>();
    ConfigurarComponenteMdf(*componente_);
  }
  return *componente_;
}

void tCadManDocFisEle::EnviarClick() {
  if (!p->Active() || p->IsEmpty()) return;
  EnviarManifestoMdf(*this);
}

bool tCadManDocFisEle::ManifestoFinalizado() {
  const int s = Situacao();
  if (s != 3 && s != 5 && s != 7) return false;
  ExibirMensagem(kTituloFinalizado, kTextoFinalizado, 1, 1);
  return true;
}

bool tCadManDocFisEle::SalvarCabecalhoInserido() {
  if (p->State() == TDataSetState::dsInsert) p->Post();
  return CodigoAtual() != 0;
}

void tCadManDocFisEle::ExcluirManifestoClick() {
  if (!p->Active() || p->IsEmpty()) return;
  if (p->State() == TDataSetState::dsInsert) {
    p->Cancel();
    return;
  }
  if (!PermiteExcluir(QStringLiteral("CadManDocFisEle"), true)) return;
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Confirma Exclusão?"), 2, 3) != 1) return;
  const int situacao = Situacao();
  const auto recusar = [](const char* titulo, const char* texto) {
    ExibirMensagem(QString::fromUtf8(titulo), QString::fromUtf8(texto), 4, 1);
  };
  if (situacao == 1)
    return recusar("Não pode excluir",
                   "Manifesto de Documentos Fiscais em processo, favor enviar novamente para verificar seu status.");
  if (situacao == 3) {
    // The manifest is never deleted here; it may be cancelled instead.
    if (ExibirMensagemBotoes(
            kTituloFinalizado,
            QStringLiteral("Esse Manifesto de Documentos Fiscais está autorizado na Receita Estadual, sendo assim, não é "
                           "possível excluí-lo. Caso ele esteja incorreto, você pode cancelá-lo. Você deseja cancelar "
                           "este Manifesto?"),
            2, {1, 2}, {QStringLiteral("&Sim, Cancelar"), QStringLiteral("&Não Cancelar")}) == 1)
      CancelarManifestoMdf(*this);
    return;
  }
  if (p->FieldByName(QStringLiteral("Imp"))->AsInteger() == 1)
    return recusar("Não pode Excluir", "Manifesto de Documentos Fiscais já foi Impresso.");
  if (situacao == 5) return recusar("Não pode Excluir", "Manifesto de Documentos Fiscais está Cancelado.");
  QString erro;
  try {
    ExcluirManifesto(CodigoAtual());
  } catch (const std::exception& e) {
    erro = QString::fromUtf8(e.what());
  }
  if (!erro.isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode Excluir"), erro, 1, 1);
    return;
  }
  p->Refresh();
  MostrarManifesto();
}

void tCadManDocFisEle::MostrarManifesto() {
  const int cod = CodigoAtual();
  for (auto [q, par] : std::initializer_list<std::pair<Consulta*, const char*>>{
           {qLocCar, "m"}, {qUniFedPer, "m"}, {qCon, "m"}, {qValPed, "m"}, {qMunDes, "m"}})
    ReabrirListaMdf(*q, par, cod);
  for (auto [g, ds] : std::initializer_list<std::pair<TDBGrid*, TDataSource*>>{
           {gLocCar, dsLocCar}, {gUniFedPer, dsUniFedPer}, {gCon, dsCon}, {gValPed, dsValPed}, {gMunDes, dsMunDes}}) {
    g->SetDataSource(nullptr);
    g->SetDataSource(ds);
  }
  LerMunicipio();
  MostrarSituacao();
  MostrarChave();
  AjustarCombos();
}

void tCadManDocFisEle::LerMunicipio() {
  const bool temMunicipio = qMunDes->Active() && !qMunDes->IsEmpty();
  ReabrirListaMdf(*qDocFis, "m", temMunicipio ? qMunDes->FieldByName(QStringLiteral("cod"))->AsInteger() : 0);
  gDocFis->SetDataSource(nullptr);
  gDocFis->SetDataSource(dsDocFis);
  pcDocumentos->setEnabled(temMunicipio);
}

void tCadManDocFisEle::MostrarSituacao() {
  const bool vazio = !p->Active() || p->IsEmpty();
  const QString texto = vazio ? QString() : TextoSituacaoMdf(Situacao());
  eSitMdf->setText(texto);
  lSituacao->setText(texto);
  if (!vazio && Situacao() == 1) {
    if (!tAtualizar->isActive()) tAtualizar->start();
  } else {
    tAtualizar->stop();
  }
}

void tCadManDocFisEle::PrepararComponente(const QString& NumMDFe) {
  Manifestos.clear();
  Manifestos.push_back(PrepararDocumentoMdf(CodigoAtual(), NumMDFe, cbProprietario->isChecked()));
}

void tCadManDocFisEle::MostrarChave() {
  if (!p->Active() || p->IsEmpty()) {
    eChave->clear();
    return;
  }
  const QString guardada = p->FieldByName(QStringLiteral("ChaAce"))->AsString().trimmed();
  if (!guardada.isEmpty()) {
    eChave->setText(guardada);
    return;
  }
  const QString uf = TIni(QStringLiteral("\\NFe\\NFe.ini")).ReadString(QStringLiteral("WebService"),
                                                                         QStringLiteral("UF"), QStringLiteral("PR"));
  eChave->setText(ChaveExibidaMdf(uf, p->FieldByName(QStringLiteral("DatEmi"))->AsDate(), Pg.NFeCnpj,
                                  p->FieldByName(QStringLiteral("Ser"))->AsString(),
                                  p->FieldByName(QStringLiteral("Num"))->AsInteger()));
}

void tCadManDocFisEle::AjustarCombos() {
  const bool editando = p->Active() && p->Editando();
  for (QWidget* w : std::initializer_list<QWidget*>{cbCodUniFedDes, cbUniCar, cbCodUniFedPro}) w->setEnabled(editando);
  MostrarNomes();
}

void tCadManDocFisEle::MostrarNomes(const QString& soCampo) {
  struct NomeDoCodigo {
    const char *campo, *tabela, *chave, *nome;
    QLineEdit* caixa;
  };
  const NomeDoCodigo nomes[] = {
      {"CodModMDF", "ModMDF", "Cod", "ModMDF", eModMDF},   {"CodTipCar", "TipCar", "Cod", "TipCar", eTipCar},
      {"CodTipRod", "TipRod", "Cod", "TipRod", eTipRod},   {"CodUniFedVei", "estado", "cod", "est", eUniFedVei},
      {"CodTipPro", "TipPro", "Cod", "TipPro", eTipPro},
  };
  // A manifest being typed counts too: the first one has no stored row beside it.
  const bool registro = p->Active() && (!p->IsEmpty() || p->Editando());
  for (const NomeDoCodigo& n : nomes) {
    if (!soCampo.isEmpty() && soCampo.compare(QLatin1String(n.campo), Qt::CaseInsensitive) != 0) continue;
    const QString codigo = registro ? p->FieldByName(QLatin1String(n.campo))->AsString() : QString();
    n.caixa->setText(NomeNaTabelaMdf(n.tabela, n.chave, codigo, n.nome));
  }
}

void tCadManDocFisEle::AtualizarEmProcesso() {
  if (Situacao() != 1 || p->Editando()) return;
  const int cod = CodigoAtual();
  p->Refresh();
  if (cod) p->Locate(QStringLiteral("Cod"), cod);
  MostrarManifesto();
}

void tCadManDocFisEle::LocalizarCodigo() {
  bool ok = false;
  const int cod = eLocalizar->text().trimmed().toInt(&ok);
  if (!ok) return;
  if (p->Editando()) p->Post();
  if (p->Locate(QStringLiteral("Cod"), cod)) MostrarManifesto();
}

bool tCadManDocFisEle::ObservacaoDigitada(QString& texto) {
  auto* painel = new QWidget(this);
  painel->setObjectName(QStringLiteral("pObs"));
  auto* disposicao = new QVBoxLayout(painel);
  auto* memo = new QPlainTextEdit(painel);
  memo->setObjectName(QStringLiteral("mObsDialogo"));
  memo->setToolTip(QStringLiteral("Para uma nova linha pressione CTRL+ENTER"));
  memo->setPlainText(p->FieldByName(QStringLiteral("Obs"))->AsString());
  disposicao->addWidget(memo);
  auto* confirmar = new QPushButton(QStringLiteral("&Confirmar"), painel);
  auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), painel);
  disposicao->addWidget(confirmar);
  disposicao->addWidget(cancelar);
  LigarBotoesPainel(confirmar, cancelar);
  const int r = ExibirPainelModal(painel, QStringLiteral("Observação"), QStringLiteral("fObsMdf"));
  texto = memo->toPlainText();
  painel->deleteLater();
  return r == mrOk;
}

void tCadManDocFisEle::ObservacaoClick() {
  if (!p->Active() || p->IsEmpty()) return;
  QString texto;
  if (!ObservacaoDigitada(texto)) return;
  if (!p->Editando()) p->Edit();
  p->FieldByName(QStringLiteral("Obs"))->SetAsString(texto);
  p->Post();
}

void tCadManDocFisEle::AlterarObservacaoClick() {
  if (!p->Active() || p->IsEmpty() || ManifestoFinalizado()) return;
  if (p->FieldByName(QStringLiteral("Imp"))->AsInteger() == 1) {
    ExibirMensagem(QStringLiteral("Não pode alterar"), QStringLiteral("Manifesto de Documentos Fiscais já foi impresso."),
                   4, 1);
    return;
  }
  ObservacaoClick();
}

void tCadManDocFisEle::InserirVeiculoClick() {
  if (!p->Active() || ManifestoFinalizado()) return;
  const int veiculo = VeiculoEscolhidoMdf(*this);
  if (veiculo <= 0) return;
  CopiarVeiculoMdf(*this, veiculo);
}
