#include "foundation/ui/dbgrid_modelo.h"

#include <QTimer>

#include "foundation/db/dataset.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/ordem_colunas.h"

// How long after the rows show the count is taken.
constexpr int EsperaContagem = 300;

TDBGridModelo::TDBGridModelo(QObject* pai)
    : QAbstractTableModel(pai), link_(new TDataLink(this)), contagem_(new QTimer(this)) {
  contagem_->setSingleShot(true);
  contagem_->setInterval(EsperaContagem);
  connect(contagem_, &QTimer::timeout, this, [this] {
    if (TDataSet* ds = DataSet(); ds && ds->ContagemPendente()) ds->RecordCount();
  });
  link_->OnDataSetChanged = [this] { Recarregar(); };
  link_->OnStateChanged = [this] { EstadoMudou(); };
  link_->OnRecordChanged = [this](TField* campo) { RegistroMudou(campo); };
  link_->OnPositionsChanged = [this](int d) { PosicoesMudaram(d); };
}

TDataSet* TDBGridModelo::DataSet() const { return link_->Active() ? link_->DataSet() : nullptr; }

int TDBGridModelo::Linhas() const {
  const TDataSet* ds = DataSet();
  if (!ds) return 0;
  return ds->LinhasNaGrade() + (ds->State() == TDataSetState::dsInsert ? 1 : 0);
}

int TDBGridModelo::LinhaAtual() const {
  const TDataSet* ds = DataSet();
  return ds && ds->RecNoNaGrade() > 0 ? ds->RecNoNaGrade() - 1 : -1;
}

// Rows after a record being inserted are the stored rows shifted by one.
int TDBGridModelo::RecNoDaLinha(int linha) const {
  const TDataSet* ds = DataSet();
  if (ds && ds->State() == TDataSetState::dsInsert && linha > LinhaAtual()) return linha;
  return linha + 1;
}

TField* TDBGridModelo::Campo(int coluna) const {
  const TDataSet* ds = DataSet();
  return ds && coluna >= 0 && coluna < colunas_.size() && !ColunaLivre(coluna) ? ds->FindField(colunas_[coluna])
                                                                                : nullptr;
}

QString TDBGridModelo::NomeColuna(int coluna) const {
  return coluna >= 0 && coluna < colunas_.size() ? colunas_[coluna] : QString();
}

bool TDBGridModelo::ColunaLivre(int coluna) const { return temLivre_ && coluna == 0; }

void TDBGridModelo::DefinirColunaLivre(const QString& nome, const QString& titulo) {
  livre_ = nome;
  tituloLivre_ = titulo;
  Recarregar();
}

int TDBGridModelo::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : linhas_; }
int TDBGridModelo::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : int(colunas_.size()); }

QVariant TDBGridModelo::data(const QModelIndex& indice, int papel) const {
  TField* f = Campo(indice.column());
  if (!f || indice.row() >= linhas_) return {};
  if (papel == Qt::TextAlignmentRole)
    return int(AlinhamentoDoCampo(f));
  if (papel == Qt::ForegroundRole) return CorDaLinha ? CorDaLinha(RecNoDaLinha(indice.row())) : QVariant();
  if (papel != Qt::DisplayRole && papel != Qt::EditRole) return {};
  if (indice.row() == LinhaAtual()) return papel == Qt::EditRole ? f->AsString() : f->DisplayText();
  return DataSet()->TextoNaLinhaDaGrade(RecNoDaLinha(indice.row()), f);
}

QVariant TDBGridModelo::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) {
    if (ColunaLivre(secao)) return tituloLivre_;
    const TField* f = Campo(secao);
    if (f) return f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel;
  }
  return QAbstractTableModel::headerData(secao, orientacao, papel);
}

Qt::ItemFlags TDBGridModelo::flags(const QModelIndex& indice) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(indice);
  const TField* campo = Campo(indice.column());
  const TDataSource* fonte = link_->DataSource();
  if (!ReadOnly && campo && !campo->ReadOnly && fonte && (fonte->AutoEdit || link_->Editing()))
    f |= Qt::ItemIsEditable;
  return f;
}

bool TDBGridModelo::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  TField* f = Campo(indice.column());
  if (papel != Qt::EditRole || !f || ReadOnly || f->ReadOnly) return false;
  try {
    if (indice.row() != LinhaAtual()) DataSet()->SetRecNoNaGrade(RecNoDaLinha(indice.row()));
    if (!link_->Edit()) return false;
    GravarTexto(f, valor.toString());
    return true;
  } catch (...) {
    Aplicacao::TratarExcecao(std::current_exception());
    return false;
  }
}

void TDBGridModelo::IrPara(int linha) {
  TDataSet* ds = DataSet();
  if (!ds || linha == LinhaAtual()) return;
  try {
    ds->SetRecNoNaGrade(RecNoDaLinha(linha));
  } catch (...) {
    Aplicacao::TratarExcecao(std::current_exception());
  }
  emit linhaAtualMudou(LinhaAtual());   // where the data set really is
}

void TDBGridModelo::Recarregar() {
  beginResetModel();
  colunas_.clear();
  temLivre_ = false;
  if (const TDataSet* ds = DataSet()) {
    temLivre_ = !livre_.isEmpty() && !ds->FindField(livre_);
    if (temLivre_) colunas_ << livre_;
    QStringList visiveis;
    for (const auto& f : ds->Fields())
      if (f->Visible) visiveis << f->FieldName();
    colunas_ << OrdemColunasConjunto(*ds, visiveis);
  }
  linhas_ = Linhas();
  atual_ = LinhaAtual();
  endResetModel();
  emit linhaAtualMudou(atual_);
  ContarDepois();
}

// A table is counted once the rows it shows are there; a query's whole
// result is not (its rows grow as they are read).
void TDBGridModelo::ContarDepois() {
  const TDataSet* ds = DataSet();
  if (ds && ds->ContagemPendente() && ds->ContarLogo()) contagem_->start();
}

void TDBGridModelo::PosicoesMudaram(int deslocamento) {
  Recarregar();
  emit linhasDeslocadas(deslocamento);
}

bool TDBGridModelo::canFetchMore(const QModelIndex& pai) const {
  const TDataSet* ds = DataSet();
  return !pai.isValid() && ds && ds->MaisLinhasNaGrade();
}

void TDBGridModelo::fetchMore(const QModelIndex& pai) {
  TDataSet* ds = DataSet();
  if (pai.isValid() || !ds) return;
  try {
    ds->BuscarMaisLinhas();
  } catch (...) {
    Aplicacao::TratarExcecao(std::current_exception());
  }
  AcompanharLinhas();
}

// The rows the data set knows changed: more read at the end (moving on
// reads them) become new rows; anything else reads the rows again.  False
// when nothing changed.
bool TDBGridModelo::AcompanharLinhas() {
  const int novas = Linhas();
  if (novas == linhas_) return false;
  const TDataSet* ds = DataSet();
  if (novas > linhas_ && ds && ds->State() != TDataSetState::dsInsert && atual_ < linhas_) {
    beginInsertRows({}, linhas_, novas - 1);
    linhas_ = novas;
    endInsertRows();
    return false;
  }
  Recarregar();
  return true;
}

void TDBGridModelo::EstadoMudou() {
  if (AcompanharLinhas()) return;
  LinhaMudou(LinhaAtual());
}

void TDBGridModelo::RegistroMudou(TField* campo) {
  if (AcompanharLinhas()) return;
  if (!campo) ContarDepois();
  if (campo) {
    LinhaMudou(atual_);
    return;
  }
  const int anterior = atual_;
  atual_ = LinhaAtual();
  LinhaMudou(anterior);
  LinhaMudou(atual_);
  if (anterior != atual_) emit linhaAtualMudou(atual_);
}

void TDBGridModelo::LinhaMudou(int linha) {
  if (linha < 0 || linha >= linhas_ || colunas_.isEmpty()) return;
  emit dataChanged(index(linha, 0), index(linha, int(colunas_.size()) - 1));
}
