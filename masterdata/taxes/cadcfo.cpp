#include "masterdata/taxes/cadcfo.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <vector>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/dbmemo.h"
#include "foundation/ui/dbradiogroup.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/ordem_colunas.h"
#include "foundation/ui/paineis.h"
#include "masterdata/taxes/duplicar_regras.h"
#include "ui_cadcfo.h"

namespace {
template <class T>
T* NovoDadoCfo(QObject* dono, const QString& nome) {
  auto* d = new T(dono);
  d->setObjectName(nome);
  return d;
}

TDataSource* FonteCfo(QObject* dono, const QString& nome, TDataSet* ds) {
  auto* f = NovoDadoCfo<TDataSource>(dono, nome);
  f->SetDataSet(ds);
  return f;
}

// A text as a literal of the filter syntax.
QString LiteralFiltroCfo(const QString& texto) {
  return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
}

void RecusarRegraCfo(const QString& texto) {
  ExibirMensagem(QStringLiteral("Configuração de Imposto"), texto, 1, 1);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}
}  // namespace

tcadCFO::tcadCFO(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  CriarDados();
  Ui::tcadCFO ui;
  ui.setupUi(this);
  MainMenu1 = ui.MainMenu1, Lista1 = ui.Lista1, DuplicarConfigurao1 = ui.DuplicarConfigurao1, nav = ui.nav;
  pDad = ui.pDad, eCFO = ui.eCFO, eCodCatCfo = ui.eCodCatCfo, eCatCfo = ui.eCatCfo, rgTipMovFis = ui.rgTipMovFis;
  eCodClaFis = ui.eCodClaFis, DBGrid2 = ui.DBGrid2, DBGrid3 = ui.DBGrid3, DBGrid4 = ui.DBGrid4;
  DBGrid5 = ui.DBGrid5, eObs = ui.eObs, bInsCla = ui.bInsCla, bExcCla = ui.bExcCla, bInsReg = ui.bInsReg;
  bExcReg = ui.bExcReg, DBGrid1 = ui.DBGrid1, pDup = ui.pDup, eClaFisOri = ui.eClaFisOri;
  eClaFisDes = ui.eClaFisDes, eCodImpDup = ui.eCodImpDup, bOkDup = ui.bOkDup, bCanDup = ui.bCanDup;
  for (TDBCheckBox* c : {ui.cbDesIpi, ui.cbDesPis, ui.cbDesCof, ui.cbHabConImpNotFis})
    c->ValueChecked = QStringLiteral("1"), c->ValueUnchecked = QStringLiteral("0");
  rgTipMovFis->Values = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
  rgTipMovFis->SetItems({QStringLiteral("Nenhum"), QStringLiteral("Entrada"), QStringLiteral("Saída")});
  rgTipMovFis->SetColumns(3);
  const int colunas = ConverterInteiro(LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Geral"),
                                                   QStringLiteral("NumColObsNotFis"), QStringLiteral("40")));
  eObs->setFixedWidth(colunas * 7 + 6);
  LigarEventos();

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  p->SetIndexFieldNames(QStringLiteral("CFO"));   // the CFOP is the key: no "cod" here
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  qImp->Open();
  qTipCliFat->Open();
  PrepararRegras();
  MostrarCfop();
  ConferirConfiguracao();
}

void tcadCFO::CriarDados() {
  p = NovoDadoCfo<Tabela>(this, QStringLiteral("p"));
  p->SetTableName(QStringLiteral("CFO"));
  dsp = FonteCfo(this, QStringLiteral("dsp"), p);
  qClaFisCfo = NovoDadoCfo<Consulta>(this, QStringLiteral("qClaFisCfo"));
  qClaFisCfo->SQL << QStringLiteral("select cfc.cod, cfc.codclafis, cf.clafis from clafiscfo cfc")
                  << QStringLiteral("left join clafis cf on cf.cod = cfc.codclafis")
                  << QStringLiteral("where cfc.cfo = :cfo order by cfc.cod");
  qClaFisCfo->setTag(1);
  dsClaFisCfo = FonteCfo(this, QStringLiteral("dsClaFisCfo"), qClaFisCfo);
  qImp = NovoDadoCfo<Consulta>(this, QStringLiteral("qImp"));
  qImp->SQL << QStringLiteral("select cod, imp from imposto where ativo = 1 or ativo is null order by cod");
  qImp->setTag(1);
  dsImp = FonteCfo(this, QStringLiteral("dsImp"), qImp);
  qTipCliFat = NovoDadoCfo<Consulta>(this, QStringLiteral("qTipCliFat"));
  qTipCliFat->SQL << QStringLiteral("select cod, tipclifat from tpclifat where ativo = 1 or ativo is null order by cod");
  qTipCliFat->setTag(1);
  dsTipCliFat = FonteCfo(this, QStringLiteral("dsTipCliFat"), qTipCliFat);
  tConImp = NovoDadoCfo<Tabela>(this, QStringLiteral("tConImp"));
  tConImp->SetTableName(QStringLiteral("ConImp"));
  tConImp->SetIndexFieldNames(QStringLiteral("CodCFO;CodImp;CodClaFis;CodUF;CodTipCliFat"));
  tConImp->setTag(1);
  dsConImp = FonteCfo(this, QStringLiteral("dsConImp"), tConImp);
}

void tcadCFO::LigarEventos() {
  p->AfterScroll = [this](TDataSet&) { MostrarCfop(); };
  p->AfterPost = [this](TDataSet&) { MostrarCfop(); };
  for (TDataSet* lista : {static_cast<TDataSet*>(qClaFisCfo), static_cast<TDataSet*>(qImp),
                          static_cast<TDataSet*>(qTipCliFat)})
    lista->AfterScroll = [this](TDataSet&) { FiltrarRegras(); };
  tConImp->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("CodCFO"))->SetAsString(CfopAtual());
    if (!qClaFisCfo->IsEmpty())
      ds.FieldByName(QStringLiteral("CodClaFis"))->SetAsString(qClaFisCfo->FieldByName(QStringLiteral("codclafis"))->AsString().trimmed());
    if (!qImp->IsEmpty())
      ds.FieldByName(QStringLiteral("CodImp"))->SetAsInteger(qImp->FieldByName(QStringLiteral("cod"))->AsInteger());
    if (!qTipCliFat->IsEmpty())
      ds.FieldByName(QStringLiteral("CodTipCliFat"))->SetAsInteger(qTipCliFat->FieldByName(QStringLiteral("cod"))->AsInteger());
  };
  tConImp->BeforePost = [this](TDataSet&) { ConferirRegra(); };
  connect(bInsCla, &QPushButton::clicked, this, [this] { bInsClaClick(); });
  connect(bExcCla, &QPushButton::clicked, this, [this] { bExcClaClick(); });
  connect(bInsReg, &QPushButton::clicked, this, [this] { bInsRegClick(); });
  connect(bExcReg, &QPushButton::clicked, this, [this] { bExcRegClick(); });
  connect(bOkDup, &QPushButton::clicked, this, [this] { if (TForm* f = FormularioDe(bOkDup)) f->SetModalResult(mrOk); });
  connect(bCanDup, &QPushButton::clicked, this, [this] { if (TForm* f = FormularioDe(bCanDup)) f->SetModalResult(mrCancel); });
  AoClicar(DuplicarConfigurao1, [this] { DuplicarConfiguracao(); });
}

QString tcadCFO::CfopAtual() const {
  const TField* f = p->Active() && !p->IsEmpty() ? p->FieldByName(QStringLiteral("CFO")) : nullptr;
  return f ? f->AsString().trimmed() : QString();
}

// The names the rule list shows beside the codes.
void tcadCFO::PrepararRegras() {
  const ResultadoPg imp = ExecutarMeu(QStringLiteral("select cod, imp from imposto"));
  for (int i = 0; i < imp.Linhas(); ++i) nomesImpostos_.insert(InteiroEm(imp, i, 0), TextoEm(imp, i, 1));
  const ResultadoPg cla = ExecutarMeu(QStringLiteral("select cod, clafis from clafis"));
  for (int i = 0; i < cla.Linhas(); ++i) nomesClasses_.insert(TextoEm(cla, i, 0), TextoEm(cla, i, 1));
  tConImp->AdicionarCampoCalculado(QStringLiteral("NomImp"), TFieldType::ftString, 10)->DisplayLabel = QStringLiteral("Imposto");
  tConImp->AdicionarCampoCalculado(QStringLiteral("NomClaFis"), TFieldType::ftString, 40)->DisplayLabel =
      QStringLiteral("Classificação Fiscal");
  tConImp->OnCalcFields = [this](TDataSet& ds) {
    const TField* imp = ds.FieldByName(QStringLiteral("CodImp"));
    ds.FieldByName(QStringLiteral("NomImp"))->SetAsString(imp->IsNull() ? QString() : nomesImpostos_.value(imp->AsInteger()));
    ds.FieldByName(QStringLiteral("NomClaFis"))
        ->SetAsString(nomesClasses_.value(ds.FieldByName(QStringLiteral("CodClaFis"))->AsString().trimmed()));
  };
  // The key fields are hidden before the grid reads the columns.
  tConImp->AfterOpen = [](TDataSet& ds) {
    for (const char* oculto : {"CodCFO", "CodImp", "CodClaFis", "Obs", "Cod"})
      if (TField* f = ds.FindField(QString::fromLatin1(oculto))) f->Visible = false;
  };
  // The names first, then state, billing type, situation and the rates.
  OrdenarColunasConjunto(*tConImp, {QStringLiteral("NomImp"), QStringLiteral("NomClaFis"), QStringLiteral("CodUF"),
                                    QStringLiteral("CodTipCliFat"), QStringLiteral("CodTriIcm"), QStringLiteral("Ali"),
                                    QStringLiteral("PorDif"), QStringLiteral("PorIva"), QStringLiteral("PorVal"),
                                    QStringLiteral("AliDes")});
  FiltrarRegras();
  tConImp->Open();
}

void tcadCFO::MostrarCfop() {
  const TField* cat = p->Active() && !p->IsEmpty() ? p->FieldByName(QStringLiteral("CodCatCfo")) : nullptr;
  PreencherPorCodigo(QStringLiteral("CatCfo"), {QStringLiteral("cod")}, {eCatCfo}, {QStringLiteral("CatCfo")},
                     {cat && !cat->IsNull() ? cat->AsString().trimmed() : QString()});
  qClaFisCfo->Close();
  qClaFisCfo->SetParam(QStringLiteral("cfo"), CfopAtual());
  qClaFisCfo->Open();
  FiltrarRegras();
}

void tcadCFO::FiltrarRegras() {
  if (!tConImp) return;
  QString filtro = QStringLiteral("CodCFO = ") + LiteralFiltroCfo(CfopAtual());
  if (qClaFisCfo->Active() && !qClaFisCfo->IsEmpty())
    filtro += QStringLiteral(" and CodClaFis = ") +
              LiteralFiltroCfo(qClaFisCfo->FieldByName(QStringLiteral("codclafis"))->AsString().trimmed());
  if (qImp->Active() && !qImp->IsEmpty())
    filtro += QStringLiteral(" and CodImp = ") + QString::number(qImp->FieldByName(QStringLiteral("cod"))->AsInteger());
  if (tConImp->Active()) tConImp->CheckBrowseMode();
  tConImp->SetFilter(filtro);
  tConImp->SetFiltered(true);
}

// Tax and state are required, the rate goes from 0 to 99.
void tcadCFO::ConferirRegra() {
  if (tConImp->FieldByName(QStringLiteral("CodImp"))->IsNull())
    RecusarRegraCfo(QStringLiteral("O campo Imposto é um campo obrigatório, favor preenchê-lo"));
  if (tConImp->FieldByName(QStringLiteral("CodUF"))->AsString().trimmed().isEmpty())
    RecusarRegraCfo(QStringLiteral("O campo UF Destino é um campo obrigatório, favor preenchê-lo"));
  const double ali = tConImp->FieldByName(QStringLiteral("Ali"))->AsFloat();
  if (ali < 0 || ali > 99) RecusarRegraCfo(QStringLiteral("% Aliquota: o valor deve estar entre 0 e 99"));
}

void tcadCFO::ConferirConfiguracao() {
  const ResultadoPg classes =
      ExecutarMeu(QStringLiteral("select distinct codclafis from conimp where not codclafis is null"));
  if (classes.Linhas() != 1) return;
  if (ExecutarMeu(QStringLiteral("select 1 from conimp where (ali * porval) <> 0 limit 1")).Linhas() > 0) return;
  ExibirMensagem(QStringLiteral("Configuração desnecessária"),
                 QStringLiteral("Tudo indica que a configuração de impostos para esse usuário é desnecessária, favor "
                                "confirmar e, em caso positivo, excluir as configurações existentes"),
                 4, 1);
}

void tcadCFO::bInsClaClick() {
  if (CfopAtual().isEmpty()) return;
  eCodClaFis->clear();
  AbrirAuxiliarCampo(eCodClaFis);
  const QString classe = eCodClaFis->text().trimmed();
  if (classe.isEmpty()) return;
  ExecutarMeu(QStringLiteral("insert into clafiscfo (codclafis, cfo) values ($1, $2)"), {classe, CfopAtual()});
  const ResultadoPg cla = ExecutarMeu(QStringLiteral("select clafis from clafis where cod = $1"), {classe});
  if (cla.Linhas() > 0) nomesClasses_.insert(classe, TextoEm(cla, 0, 0));
  MostrarCfop();
  qClaFisCfo->Locate(QStringLiteral("codclafis"), classe);
}

void tcadCFO::bExcClaClick() {
  if (!qClaFisCfo->Active() || qClaFisCfo->IsEmpty()) return;
  const QString classe = qClaFisCfo->FieldByName(QStringLiteral("codclafis"))->AsString().trimmed();
  if (ExecutarMeu(QStringLiteral("select 1 from conimp where codcfo = $1 and codclafis = $2 limit 1"),
                  {CfopAtual(), classe}).Linhas() > 0) {
    ExibirMensagem(QStringLiteral("Não pode Excluir"),
                   QStringLiteral("Essa Classificação possui vínculo com algum Imposto, excluir esse vínculo primeiro."), 1, 1);
    return;
  }
  ExecutarMeu(QStringLiteral("delete from clafiscfo where cod = $1"), {qClaFisCfo->FieldByName(QStringLiteral("cod"))->AsInteger()});
  MostrarCfop();
}

void tcadCFO::bInsRegClick() {
  if (p->State() == TDataSetState::dsInsert || p->State() == TDataSetState::dsEdit) p->Post();
  if (CfopAtual().isEmpty()) return;
  tConImp->Append();
}

void tcadCFO::bExcRegClick() {
  if (tConImp->State() == TDataSetState::dsInsert) {
    tConImp->Cancel();
    return;
  }
  if (!tConImp->IsEmpty()) tConImp->Delete();
}

void tcadCFO::DuplicarConfiguracao() {
  if (ExibirMensagem(QStringLiteral("Atenção!"),
                     QStringLiteral("Esse recurso deve ser utilizado com cuidado, pois se não souber o funcionamento "
                                    "dele, poderá prejudicar a configuração de impostos de sua empresa. Peça ajuda ao "
                                    "suporte antes de utilizá-lo. Deseja abrir essa funcionalidade?"),
                     2, 2) != 1)
    return;
  if (ExibirPainelModal(pDup, QStringLiteral("Duplicando configuração"), QStringLiteral("fDupCfg")) != mrOk) return;
  tConImp->CheckBrowseMode();
  const QString origem = eClaFisOri->text().trimmed();
  std::vector<int> regras;
  for (tConImp->First(); !tConImp->Eof(); tConImp->Next())
    if (tConImp->FieldByName(QStringLiteral("CodClaFis"))->AsString().trimmed() == origem)
      regras.push_back(tConImp->FieldByName(QStringLiteral("Cod"))->AsInteger());
  if (!DuplicarRegrasImposto(regras, eClaFisDes->text().trimmed(), eCodImpDup->text())) return;
  tConImp->Refresh();
}
