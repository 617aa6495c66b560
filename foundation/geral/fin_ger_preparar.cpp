// Setting the lookup form up for a field: its table or query, the grid
// fields, the filter, the layout and the search orders.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

#include "foundation/db/consulta_cursor.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/cadastro_pesquisa.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/fin_ger_partes.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/registro_ativo.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/filtro.h"

namespace {
// The display width of a field the grid definition leaves open: the n of
// character(n), else 10.
int LarguraPadrao(const QString& tipo) {
  const int abre = tipo.indexOf(u'('), fecha = tipo.indexOf(u')');
  if (tipo.startsWith(QLatin1String("CHAR")) && abre > 0 && fecha > abre)
    return std::max(1, ConverterInteiro(tipo.mid(abre + 1, fecha - abre - 1)));
  return 10;
}

// ", field" before every " from" of the select (hidden extra fields).
QString AntesDeCadaFrom(const QString& select, const QString& trecho) {
  QString r = select;
  const QString from = QStringLiteral(" from");
  for (int i = r.indexOf(from, 0, Qt::CaseInsensitive); i >= 0; i = r.indexOf(from, i, Qt::CaseInsensitive)) {
    r.insert(i, trecho);
    i += trecho.size() + from.size();
  }
  return r;
}

QString IndiceDaTabela(const QString& indice) {
  QStringList campos;
  for (const QString& item : QString(indice).replace(u',', u';').split(u';', Qt::SkipEmptyParts))
    campos << ParteCampo(item);
  return campos.join(u';');
}
}  // namespace

const LeituraDicionario& TFinGer::Dicionario() {
  if (!dic_) dic_ = std::make_unique<LeituraDicionario>();
  return *dic_;
}

bool TFinGer::Preparar(const tObjeto& o) {
  Dicionario();
  NomeCampoChamou = o.NomeCampo.isEmpty() ? o.Tabela : o.NomeCampo;
  if (!o.Tabela.isEmpty()) {
    SetCaption(QStringLiteral("Encontrar ") + dic_->Titulo(o.Tabela));
    cad.tabela = o.Tabela;
    cad.NomeCampo = o.NomeCampo;
    NumCad = o.Tabela;
    cad.Indice = dic_->Campos(o.Tabela).value(1);
  }
  const auto definicao = ProcurarDefinicaoFind(o.Tabela, o.NomeCampo);
  if (definicao) {
    NumCad = definicao->secao;
    cad = definicao->cad;
    if (!cad.caption.isEmpty()) SetCaption(cad.caption);
  }
  if (cad.tabela.trimmed().isEmpty()) return false;
  if (!definicao && dic_->Campos(cad.tabela).isEmpty()) return false;   // a name that is no table

  PrepararDataSet(definicao ? definicao->detalhes : QString());
  DefinirCamposGrade(definicao ? &*definicao : nullptr);
  AplicarFiltro();
  MontarOrdens();
  if (o.Conteudo.startsWith(u'#')) EntrarModoInsercao(o.Conteudo);

  // A definition named apart from its table ("Sec" over "SecMer") still
  // opens the table's register: the main window knows registers by table
  // as well, and is then asked by the name that answered.
  QString chaveCadastro = ChaveCadastroDaPesquisa(NumCad);
  if (chaveCadastro.isEmpty() && NumCad.compare(cad.tabela.trimmed(), Qt::CaseInsensitive) != 0) {
    chaveCadastro = ChaveCadastroDaPesquisa(cad.tabela.trimmed());
    if (!chaveCadastro.isEmpty()) NumCad = cad.tabela.trimmed();
  }
  cadastro->setEnabled(!chaveCadastro.isEmpty());
  inserir->setEnabled(modoInsercao_ || !chaveCadastro.isEmpty());
  podeRecuperar_ = !chaveCadastro.isEmpty() && PermiteAlterar(chaveCadastro, false);

  if (Consultando()) {
    QStringList sql = select_.split(u'\n');
    if (!cad.indicef3.trimmed().isEmpty()) {
      sql << QStringLiteral("order by ") + cad.indicef3;
      if (!cad.IndiceSec.isEmpty()) sql << QStringLiteral(", ") + ParteCampo(cad.IndiceSec);
    }
    q->SQL = sql;
    if (cad.AbrirDireto) q->Open();
  } else {
    p->Open();
  }
  AplicarCampos();
  Arrumar();
  return true;
}

void TFinGer::PrepararDataSet(const QString& detalhes) {
  detalhes_ = detalhes;
  const bool produtos = TabelaProdutos();
  temEstoque_ = false;
  if (Consultando()) {
    const QString produtosSql = produtos ? SelectProdutos() : QString();
    select_ = produtosSql.isEmpty() ? cad.sql : produtosSql;
    if (!detalhes.isEmpty()) select_.replace(QStringLiteral("/*d*/"), u',' + detalhes, Qt::CaseInsensitive);
    if (dic_->TemCampo(QStringLiteral("mercador"), QStringLiteral("estfis")))
      select_.replace(QStringLiteral("/*estfis*/"), QStringLiteral(",estfis"), Qt::CaseInsensitive);
    ativo->SetDataSet(q);
    if (produtos) {
      DBText2->setProperty("campo", QStringLiteral("ValCus"));
      DBText3->setProperty("campo", QStringLiteral("MarLuc"));
      cbCus->show();
      temEstoque_ = TemTabelasEstoque();
      cbEst->setVisible(temEstoque_);
    }
    return;
  }
  if (p->TableName().compare(cad.tabela, Qt::CaseInsensitive) != 0) {
    p->Close();
    p->SetTableName(cad.tabela);
  }
  p->SetIndexFieldNames(IndiceDaTabela(cad.Indice));
  ativo->SetDataSet(p);
}

// The grid's fields: the find.ini section's Campo0..Campo15, else the
// table's first two fields (and ativo); the caller's extra fields fill the
// places left, hidden.
void TFinGer::DefinirCamposGrade(const DefinicaoFind* definicao) {
  campos_.clear();
  CamposTipos.clear();
  qDeleteAll(pDet->findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
  pDet->hide();
  bExc->setEnabled(false);
  const QStringList extras = Filtro->Valor(cad.tabela + QStringLiteral(".campos")).split(u',', Qt::SkipEmptyParts);
  const QStringList camposTabela = dic_->Campos(cad.tabela);
  int proximoExtra = 0, detalhes = 0;
  for (int j = 0; j < MaximoCamposGrade; ++j) {
    QString fonte;
    if (definicao) fonte = definicao->campos.value(j);
    else if (j < 2) fonte = camposTabela.value(j);
    else if (j == 2 && dic_->TemCampo(cad.tabela, QStringLiteral("ativo"))) fonte = QStringLiteral("ativo");
    bool extra = false;
    if (fonte.trimmed().isEmpty()) {
      if (proximoExtra >= extras.size()) break;
      fonte = extras[proximoExtra++].trimmed();
      extra = true;
      if (Consultando()) select_ = AntesDeCadaFrom(select_, QStringLiteral(", ") + fonte);
    }
    const CampoGrade g = SepararCampoGrade(fonte);
    CampoDaGrade c;
    c.nome = ParteCampo(g.nome);
    c.tabela = ParteTabela(g.nome).isEmpty() ? cad.tabela : ParteTabela(g.nome);
    const QString tipo = dic_->Tipo(c.tabela, c.nome);
    CamposTipos << (Consultando() ? c.tabela + u'.' + c.nome : c.nome) + u'=' + tipo;
    c.rotulo = !g.rotulo.isEmpty() ? g.rotulo : dic_->Rotulo(c.tabela, c.nome);
    if (c.rotulo.isEmpty()) c.rotulo = c.nome;
    c.largura = !g.largura.trimmed().isEmpty() ? g.largura.trimmed() : QString::number(LarguraPadrao(tipo));
    c.formato = g.formato;
    c.extra = extra;
    c.oculto = extra || g.Oculto();
    if (c.nome.compare(QLatin1String("ativo"), Qt::CaseInsensitive) == 0) {
      c.oculto = true;
      bExc->setEnabled(true);
    }
    if (!c.oculto && detalhes_.contains(u'.' + c.nome, Qt::CaseInsensitive)) {
      c.oculto = true;
      auto* rotulo = new QLabel(c.rotulo, pDet);
      rotulo->setGeometry(5, 13 * detalhes, 40, 13);
      c.detalhe = new QLabel(pDet);
      c.detalhe->setObjectName(QStringLiteral("det") + c.nome);
      c.detalhe->setGeometry(50, 13 * detalhes, 200, 13);
      ++detalhes;
      pDet->show();
    }
    campos_.push_back(c);
  }
}

// The fields as the grid shows them, after each opening of the data set.
void TFinGer::AplicarCampos() {
  TDataSet* ds = DataSetAtual();
  if (!ds->Active() || campos_.empty()) return;
  ds->DisableControls();
  for (const auto& f : ds->Fields()) f->Visible = false;
  QStringList ordem;
  for (const CampoDaGrade& c : campos_) {
    TField* f = ds->FindField(c.nome);
    if (!f) continue;
    f->Visible = !c.oculto;
    f->DisplayLabel = c.rotulo;
    f->DisplayWidth = ConverterInteiro(c.largura);
    const QString tipo = dic_->Tipo(c.tabela, c.nome);
    if (tipo.startsWith(QLatin1String("NUMERIC")) || tipo.startsWith(QLatin1String("DOUBLE PRECISIO")))
      f->DisplayFormat = c.formato;
    else if (tipo.startsWith(QLatin1String("CHAR")))
      f->EditMask = c.formato;
    if (f->Visible) ordem << f->FieldName();
  }
  ds->EnableControls();
  DBGrid2->SetColsOrder(ordem.join(u','));
}

// Active rows only when the grid has the field ativo; the caller's filter
// for the table is added.
void TFinGer::AplicarFiltro() {
  const bool temAtivo = bExc->isEnabled();
  filtroBase_ = temAtivo ? kFiltroAtivos : QString();
  const QString doChamador = Filtro->Valor(cad.tabela + QStringLiteral(".filtro"));
  if (!doChamador.isEmpty())
    filtroBase_ = filtroBase_.isEmpty() ? doChamador : filtroBase_ + QStringLiteral(" and (") + doChamador + u')';
  TDataSet* ds = DataSetAtual();
  ds->SetFilter(filtroBase_);
  ds->SetFiltered(!filtroBase_.isEmpty());
}

// Widths: the grid as wide as its visible columns (at least 300, and at
// least what the buttons and the search row beside it need), the form
// around it, the details panel to its right.
void TFinGer::Arrumar() {
  const int caractere = DBGrid2->fontMetrics().averageCharWidth();
  int soma = 0;
  for (const CampoDaGrade& c : campos_)
    if (!c.oculto) soma += ConverterInteiro(c.largura) * caractere + 8;
  const int w = std::max(300, 23 + soma);
  AjustarBotoes();
  DisporEm(w);
  if (const int falta = FaltaAoLadoDaGrade(); falta > 0) DisporEm(w + falta);
}

void TFinGer::DisporEm(int w) {
  const int margem = 15;
  int y = 4;
  if (!pcEst->isHidden()) {
    pcEst->setGeometry(margem, y, w, 150);
    sgEst1->setGeometry(0, 0, w - 4, 120);
    y += 154;
  }
  Panel4->setGeometry(0, y, w + 30, 64);
  // "Contém" whole in any font: the search box gives way.
  const int larguraCon = std::max(72, bCon->sizeHint().width());
  eFind->setGeometry(margem, 6, w - 8 - larguraCon, 26);
  bCon->setGeometry(eFind->x() + eFind->width() + 8, 6, larguraCon, 26);
  cbCam->setGeometry(margem, 36, 220, 24);
  gPar->setGeometry(cbCam->x() + cbCam->width() + 8, 40, 70, 16);
  cbPar->setGeometry(gPar->x() + gPar->width() + 4, 38, 70, 20);
  cbEst->setGeometry(cbPar->x() + cbPar->width() + 4, 38, 70, 20);
  cbCus->setGeometry(cbEst->x() + cbEst->width() + 4, 38, 70, 20);
  y += 64;
  const int alturaGrade = 400;
  DBGrid2->setGeometry(margem, 0, w, alturaGrade);
  pDet->setGeometry(w + margem, 0, 260, alturaGrade);
  const int largura = w + 30 + (pDet->isHidden() ? 0 : pDet->width() + 15);
  Panel5->setGeometry(0, y, largura, alturaGrade);   // the grid and the detail beside it, no wider than the form
  y += alturaGrade + 4;
  pDadProVal->setGeometry(margem, y, w, 24);
  if (!pDadProVal->isHidden()) y += 28;
  Panel1->setGeometry(0, y, w + 30, 24);
  pTecAta->setGeometry(margem, 0, w, 22);
  y += 26;
  Panel2->setGeometry(0, y, w + 30, 76);
  pBot->setGeometry(0, 0, w + 30, 76);
  resize(largura, Panel2->y() + pBot->y() + pBot->height() + 10);
  PosicionarFoto();
}

void TFinGer::MontarOrdens() {
  cbCam->clear();
  ordens_.clear();
  int atual = -1;
  if (Consultando()) {
    for (const QString& entrada : cad.Indice.split(u',', Qt::SkipEmptyParts)) {
      QStringList itens;
      for (const QString& i : entrada.split(u';', Qt::SkipEmptyParts).mid(0, 3)) itens << i.trimmed();
      if (itens.isEmpty()) continue;
      const QString rotulo = dic_->Rotulo(ParteTabela(itens[0]), ParteCampo(itens[0]));
      ordens_.push_back({rotulo.isEmpty() ? ParteCampo(itens[0]) : rotulo, itens.join(u';')});
      if (atual < 0 && (itens[0].compare(cad.indicef3.trimmed(), Qt::CaseInsensitive) == 0 ||
                        itens.value(1).compare(cad.indicef3.trimmed(), Qt::CaseInsensitive) == 0))
        atual = static_cast<int>(ordens_.size()) - 1;
    }
  } else {
    for (const auto& [chave, valor] : dic_->Secao(cad.tabela + QStringLiteral(".indices"))) {
      if (!valor.trimmed().isEmpty() && valor.trimmed() != QLatin1String("1")) continue;
      const QString rotulo = dic_->Rotulo(cad.tabela, chave);
      ordens_.push_back({rotulo.isEmpty() ? chave : rotulo, cad.tabela + u'.' + chave});
      if (atual < 0 && IndiceDaTabela(chave).compare(p->IndexFieldNames(), Qt::CaseInsensitive) == 0)
        atual = static_cast<int>(ordens_.size()) - 1;
    }
  }
  for (const Ordem& o : ordens_) cbCam->addItem(o.rotulo, o.espec);
  cbCam->setCurrentIndex(atual);
  F3 = true;
}

// A value "#field" asks to insert: the register button gives way to
// "Inserir", which closes the form, and the order of that field is chosen.
void TFinGer::EntrarModoInsercao(const QString& valor) {
  modoInsercao_ = true;
  cadastro->hide();
  inserir->show();
  F3 = false;
  const QString campo = valor.mid(1, 50);
  for (int i = 0; i < static_cast<int>(ordens_.size()); ++i)
    if (ParteCampo(ordens_[size_t(i)].espec.section(u';', 0, 0)).compare(campo, Qt::CaseInsensitive) == 0) {
      cbCam->setCurrentIndex(i);
      AplicarOrdem();
      break;
    }
}

void TFinGer::AbrirNaOrdem(const QString& campo) {
  for (int i = 0; i < static_cast<int>(ordens_.size()); ++i) {
    const QString primeiro = ParteCampo(ordens_[size_t(i)].espec.section(u';', 0, 0)).section(u',', 0, 0);
    if (primeiro.trimmed().compare(campo, Qt::CaseInsensitive) != 0) continue;
    cbCam->setCurrentIndex(i);
    AplicarOrdem();
    F3 = false;   // the saved order does not override it
    return;
  }
}

QString TFinGer::EspecOrdemAtual() const {
  const int i = cbCam->currentIndex();
  if (i >= 0 && i < static_cast<int>(ordens_.size())) return ordens_[size_t(i)].espec;
  return ordens_.empty() ? QString() : ordens_.front().espec;
}

void TFinGer::AplicarOrdem() {
  if (Consultando() || cbCam->currentIndex() < 0) return;
  p->SetIndexFieldNames(IndiceDaTabela(ParteCampo(EspecOrdemAtual())));
}
