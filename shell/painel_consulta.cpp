#include "shell/painel_consulta.h"

#include <QLabel>
#include <QVBoxLayout>

#include "foundation/db/dataset.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "shell/filtro_vencimentos.h"

PainelConsulta::PainelConsulta(QWidget* pai, const QString& nome, const QString& titulo, int largura, int altura)
    : QFrame(pai), titulo_(new QLabel(titulo, this)), layout_(new QVBoxLayout(this)) {
  setObjectName(nome);
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);   // drawn over the start panel's picture
  setAccessibleName(titulo);
  resize(largura, altura);
  titulo_->setObjectName(QStringLiteral("l") + nome.mid(1));
  QFont fonte = titulo_->font();
  fonte.setBold(true);
  titulo_->setFont(fonte);
  layout_->setContentsMargins(4, 4, 4, 4);
  layout_->setSpacing(3);
  layout_->addWidget(titulo_);
  hide();
}

Consulta* PainelConsulta::NovaConsulta(const QString& nome) {
  auto* q = new Consulta(this);
  q->setObjectName(nome);
  return q;
}

TDBGrid* PainelConsulta::AdicionarGrade(Consulta* q, std::vector<ColunaGrade> colunas, const QString& nome) {
  const QString sufixo = q->objectName().mid(1);
  auto* fonte = new TDataSource(this);
  fonte->setObjectName(QStringLiteral("ds") + sufixo);
  fonte->AutoEdit = false;
  fonte->SetDataSet(q);
  auto* grade = new TDBGrid(this);
  grade->setObjectName(QStringLiteral("g") + sufixo);
  grade->SetReadOnly(true);
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->setAccessibleName(nome);
  ExibirColunas(*q, std::move(colunas));
  grade->SetDataSource(fonte);
  layout_->addWidget(grade, 1);
  return grade;
}

void AbrirComCondicao(Consulta& q, const QString& base, const QString& condicao) {
  q.Close();
  q.SQL = InserirCondicao(base, condicao).split(u'\n');
  q.Open();
}
