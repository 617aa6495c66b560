// The register of fixed assets.
#include "shell/cadpat.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/registro_ativo.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbmemo.h"
#include "foundation/geral/cadastro_lista.h"
#include "ui_cadpat.h"

namespace {
// The first row of sql with its parameters, on Conexao.
std::unique_ptr<Consulta> ConsultaPatrimonio(const QString& sql, const QList<QPair<QString, QVariant>>& params) {
  auto q = std::make_unique<Consulta>();
  q->SetConnection(Conexao);
  q->SQL << sql;
  for (const auto& [nome, valor] : params) q->SetParam(nome, valor);
  q->Open();
  return q;
}
}  // namespace

tCadPat::tCadPat(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("Pat"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);

  Ui::tCadPat ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  eCod = ui.eCod;
  ePat = ui.ePat;
  eObs = ui.eObs;
  eCodMer = ui.eCodMer;
  eMer = ui.eMer;
  DBGrid1 = ui.DBGrid1;
  sgProPat = ui.sgProPat;
  nav->SetFirstField(QStringLiteral("pat"));
  sgProPat->setEditTriggers(QAbstractItemView::NoEditTriggers);

  p->AfterScroll = [this](TDataSet&) {
    MostrarProduto();
    PreencherPropriedades();
  };
  p->AfterInsert = [](TDataSet& ds) {
    if (TField* ativo = ds.FindField(QStringLiteral("ativo"))) LigarAtivo(*ativo);
  };
  p->AfterPost = [this](TDataSet&) { DepoisDeGravar(); };
  // The grid is typed into while the asset is.
  connect(dsp, &TDataSource::estadoMudou, this, [this] {
    sgProPat->setEditTriggers(p->Editando() ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
  });
  // Another product is another section: its properties at once.
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (campo && campo->FieldName().compare(QLatin1String("codmer"), Qt::CaseInsensitive) == 0) {
      MostrarProduto();
      PreencherPropriedades(true);
    }
  });

  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  // The asset and its property values are written together.
  GravarEmTransacao(*p);
  MostrarProduto();
  PreencherPropriedades();
}

tCadPat::~tCadPat() = default;

int tCadPat::SecaoDoProduto() const {
  if (!p->Active() || p->FieldByName(QStringLiteral("codmer"))->IsNull()) return -1;
  auto q = ConsultaPatrimonio(QStringLiteral("select codsecmer from mercador where cod = :cod"),
                              {{QStringLiteral("cod"), p->FieldByName(QStringLiteral("codmer"))->AsInteger()}});
  return q->IsEmpty() || q->Fields().front()->IsNull() ? -1 : q->Fields().front()->AsInteger();
}

void tCadPat::MostrarProduto() {
  eMer->clear();
  if (!p->Active() || p->FieldByName(QStringLiteral("codmer"))->IsNull()) return;
  auto q = ConsultaPatrimonio(QStringLiteral("select mer from mercador where cod = :cod"),
                              {{QStringLiteral("cod"), p->FieldByName(QStringLiteral("codmer"))->AsInteger()}});
  if (!q->IsEmpty()) eMer->setText(q->Fields().front()->AsString());
}

void tCadPat::PreencherPropriedades(bool forcar) {
  if (!p->Active()) return;
  const TField* cod = p->FieldByName(QStringLiteral("cod"));
  const int codigo = cod->IsNull() ? 0 : cod->AsInteger();
  if (!forcar && codigo == vCodAtu) return;
  propriedades_.clear();
  auto secao = ConsultaPatrimonio(
      QStringLiteral("select cod, prosecmer from prosecmer where codsecmer = :secao order by cod"),
      {{QStringLiteral("secao"), SecaoDoProduto()}});
  for (secao->First(); !secao->Eof(); secao->Next())
    propriedades_.append({secao->Fields()[0]->AsInteger(), secao->Fields()[1]->AsString().trimmed()});
  if (propriedades_.isEmpty()) {
    // Nothing shown: coming back to the last asset must fill it again.
    vCodAtu = -1;
    sgProPat->hide();
    return;
  }
  vCodAtu = codigo;
  sgProPat->setRowCount(0);
  sgProPat->setRowCount(static_cast<int>(propriedades_.size()));
  for (int i = 0; i < propriedades_.size(); ++i) {
    QString valor;
    if (!cod->IsNull()) {
      auto q = ConsultaPatrimonio(
          QStringLiteral("select pro from propat where codpat = :pat and codprosecme = :pro"),
          {{QStringLiteral("pat"), codigo}, {QStringLiteral("pro"), propriedades_[i].first}});
      if (!q->IsEmpty()) valor = q->Fields().front()->AsString();
    }
    auto* nome = new QTableWidgetItem(propriedades_[i].second);
    nome->setFlags(nome->flags() & ~Qt::ItemIsEditable);
    sgProPat->setItem(i, 0, nome);
    sgProPat->setItem(i, 1, new QTableWidgetItem(valor));
  }
  sgProPat->show();
}

void tCadPat::DepoisDeGravar() {
  GravarPropriedades();
  vCodAtu = p->FieldByName(QStringLiteral("cod"))->AsInteger();
}

void tCadPat::GravarPropriedades() {
  if (sgProPat->isHidden()) return;
  const int codigo = p->FieldByName(QStringLiteral("cod"))->AsInteger();
  for (int i = 0; i < sgProPat->rowCount(); ++i) {
    const QTableWidgetItem* nome = sgProPat->item(i, 0);
    const QTableWidgetItem* valor = sgProPat->item(i, 1);
    if (!nome) continue;
    int propriedade = -1;
    for (const auto& [cod, texto] : propriedades_)
      if (texto == nome->text()) propriedade = cod;
    if (propriedade < 0) continue;
    const QString pro = valor ? valor->text() : QString();
    if (Conexao->ExecSQL(QStringLiteral("update propat set pro = $1 where codpat = $2 and codprosecme = $3"),
                         {pro, codigo, propriedade}) == 0)
      Conexao->ExecSQL(QStringLiteral("insert into propat (codpat, codprosecme, pro) values ($1, $2, $3)"),
                       {codigo, propriedade, pro});
  }
}
