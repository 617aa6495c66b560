#include "foundation/geral/campos_dinamicos.h"

#include <QBoxLayout>
#include <QFont>
#include <QGridLayout>
#include <QMenu>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "foundation/componente.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/identificador.h"
#include "foundation/geral/campos_dinamicos_partes.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/telas.h"
#include "foundation/geral/telas_partes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/conteudo_janela.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbmemo.h"
#include "foundation/ui/dbradiogroup_new.h"
#include "foundation/ui/form.h"
#include "foundation/ui/novolabe.h"

namespace {
int Tamanho(const QString& tipo, QChar fim) {
  const int a = tipo.indexOf(QLatin1Char('('));
  const int b = tipo.indexOf(fim, a + 1);
  return a < 0 || b < 0 ? 0 : tipo.mid(a + 1, b - a - 1).trimmed().toInt();
}

// The form shows a field of the source when a data-aware control is bound to
// it, or is designed to be (its DataSource and DataField properties name the
// source and the field) and not yet bound: a form may create its dynamic
// fields before its designed ones are bound, and a field would show twice.
bool FormularioMostra(TForm& form, TDataSource& fonte, const QString& campo) {
  for (QWidget* w : form.findChildren<QWidget*>()) {
    auto* c = dynamic_cast<TControleDeCampo*>(w);
    if (!c) continue;
    if (c->DataSource() == &fonte && c->DataField().compare(campo, Qt::CaseInsensitive) == 0) return true;
    const QVariant fonteDesenhada = w->property("DataSource");
    if (!c->DataSource() && fonteDesenhada.isValid() && !fonte.objectName().isEmpty() &&
        fonteDesenhada.toString().compare(fonte.objectName(), Qt::CaseInsensitive) == 0 &&
        w->property("DataField").toString().compare(campo, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

// What the data set's events must do for the dictionary's defaults.
void LigarPadroes(TDataSet& ds, const std::vector<std::pair<QString, QString>>& padroes) {
  if (padroes.empty()) return;
  auto anterior = ds.OnNewRecord;
  ds.OnNewRecord = [anterior, padroes](TDataSet& d) {
    if (anterior) anterior(d);
    for (const auto& [campo, valor] : padroes)
      if (TField* f = d.FindField(campo)) f->SetAsString(valor);
  };
}

void AplicarObrigatoriosEPadroes(TDataSet& ds, const LeituraDicionario& dic, const QString& tabela) {
  QStringList obrigatorios;
  for (const auto& [campo, valor] : dic.Secao(tabela + QStringLiteral(".obrigatorio"))) obrigatorios << campo;
  AplicarObrigatorios(ds, obrigatorios);
  // A text default is kept as the text itself (the quotes only made it a literal).
  std::vector<std::pair<QString, QString>> padroes;
  for (const auto& [campo, valor] : dic.Secao(tabela + QStringLiteral(".ValorDefault")))
    if (ds.FindField(campo)) padroes.emplace_back(campo, valor);
  LigarPadroes(ds, padroes);
}

void AplicarLayoutSalvo(TForm& form, QMenu* popup) {
  QWidget* sb99 = form.findChild<QWidget*>(QStringLiteral("sb99"));
  for (QWidget* w : form.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || Tag(w) != 0) continue;
    const auto pos = LerPosicaoTela(form.objectName(), w->objectName());
    QWidget* novoPai = pos && !pos->Parent.isEmpty() ? WidgetDoFormulario(form, pos->Parent) : nullptr;
    const bool editor = ClasseEntre(w, {"TDBMemo", "TDBEdit", "TDBCheckBox", "tDbRadioGroupNew"});
    if (pos) {
      MarcarPosicaoSalva(*w);
      if (EhPainel(w) && novoPai && novoPai != PaiLogico(w)) w->setProperty("Align", 0);
      w->move(pos->Left, pos->Top);
      if (!EhRotulo(w)) w->resize(pos->Width, w->height());
      if (EhPainel(w) || ClasseEntre(w, {"TDBMemo"})) w->resize(w->width(), pos->Height);
    }
    if (sb99 && editor && (!pos || pos->Parent.isEmpty())) {
      MudarPai(*w, *sb99);
      for (tNovoLabel* r : form.findChildren<tNovoLabel*>())
        if (r->FocusControl() == w) MudarPai(*r, *sb99);
    } else if (novoPai && novoPai != PaiLogico(w)) {
      MudarPai(*w, *novoPai);
    }
    if (EditandoLayout && popup && (editor || ClasseEntre(w, {"tDbGridNew"}))) {
      w->setContextMenuPolicy(Qt::CustomContextMenu);
      QObject::connect(w, &QWidget::customContextMenuRequested, popup,
                       [w, popup](const QPoint& p) { popup->popup(w->mapToGlobal(p)); }, Qt::UniqueConnection);
    }
  }
}

void ManterLinhasNoTopo(QLayout& disposicao) {
  if (auto* grade = qobject_cast<QGridLayout*>(&disposicao)) {
    grade->setRowStretch(grade->rowCount(), 1);
  } else if (auto* caixa = qobject_cast<QBoxLayout*>(&disposicao)) {
    if (caixa->direction() == QBoxLayout::TopToBottom) caixa->addStretch(1);
  }
}

// Rows below what the container already shows, unless the generic
// register's own base line applies.
int LinhaBaseDoContainer(TForm& form, QWidget& container) {
  const int base = LinhaBase(form);
  if (form.findChild<QWidget*>(QStringLiteral("sbDad2")) || form.findChild<QWidget*>(QStringLiteral("sb99")))
    return base;
  // A panel whose designed rows a layout places has no geometry for them
  // until it is shown: the new rows start below the height the layout asks
  // for, and the layout keeps its rows at the top when the panel grows.
  if (QLayout* disposicao = container.layout()) {
    ManterLinhasNoTopo(*disposicao);
    return std::max(base, disposicao->sizeHint().height());
  }
  int fundo = 0;
  for (QWidget* w : FilhosLogicos(&container)) fundo = std::max(fundo, w->geometry().bottom() + 1);
  return fundo > 0 ? std::max(base, fundo - 28) : base;
}

bool CampoProprio(const QStringList& proprios, const QString& campo) {
  return proprios.contains(campo, Qt::CaseInsensitive);
}

void AplicarPrimeiroCampo(TForm& form) {
  const QString campo = LerValorTela(form.objectName(), QStringLiteral(".PrimeiroCampo"), QStringLiteral("NomeCampo"));
  auto* nav = form.findChild<tNavigatorNew*>(QStringLiteral("nav"));
  if (campo.isEmpty() || !nav || !nav->DataSet()) return;
  if (TField* f = nav->DataSet()->FindField(campo)) nav->SetFirstField(f->FieldName());
}
}  // namespace

TiposCampo TipoPorTexto(const QString& tipoTexto) {
  const QString t = tipoTexto.toLower();
  if (t.contains(QLatin1String("char"))) return {TFieldType::ftString, Tamanho(t, QLatin1Char(')')), QStringLiteral("char")};
  if (t.contains(QLatin1String("blob"))) return {TFieldType::ftMemo, Tamanho(t, QLatin1Char(',')), QStringLiteral("blob")};
  if (t.contains(QLatin1String("bytea"))) return {TFieldType::ftMemo, 0, QStringLiteral("bytea")};
  // The dictionary declares long notes (an inspection's text, a remark) as
  // the database's own unlimited text: a memo like the others.
  if (t.contains(QLatin1String("text"))) return {TFieldType::ftMemo, 0, QStringLiteral("text")};
  if (t.contains(QLatin1String("integer"))) return {TFieldType::ftInteger, 0, QStringLiteral("integer")};
  if (t.contains(QLatin1String("smallint"))) return {TFieldType::ftSmallint, 0, QStringLiteral("smallint")};
  if (t.contains(QLatin1String("date"))) return {TFieldType::ftDate, 0, QStringLiteral("date")};
  if (t.contains(QLatin1String("time"))) return {TFieldType::ftTime, 0, QStringLiteral("time")};
  if (t.contains(QLatin1String("numeric"))) return {TFieldType::ftFloat, 0, QStringLiteral("numeric")};
  if (t.contains(QLatin1String("double precision"))) return {TFieldType::ftFloat, 0, QStringLiteral("numeric")};
  if (t.contains(QLatin1String("boolean"))) return {TFieldType::ftBoolean, 0, QStringLiteral("boolean")};
  if (t.contains(QLatin1String("autoinc"))) return {TFieldType::ftAutoInc, 0, QStringLiteral("autoinc")};
  return {TFieldType::ftUnknown, 0, {}};
}

TField* CriarCampoPorTipo(TDataSet& ds, const QString& nome, const QString& tipo, TFieldKind tipoCampo) {
  const TiposCampo t = TipoPorTexto(tipo);
  if (t.palavra.isEmpty()) return nullptr;
  TField* f = tipoCampo == TFieldKind::fkData ? ds.FindField(nome)
                                               : (ds.FindField(nome) ? nullptr : ds.AdicionarCampoCalculado(nome, t.tipo, t.size));
  if (!f) return nullptr;
  f->Visible = true;
  if (t.palavra == QLatin1String("date")) f->EditMask = QStringLiteral("99/99/9999;1;_");
  return f;
}

QString TabelaDoDataSet(const TDataSet& ds) {
  if (auto* t = qobject_cast<const Tabela*>(&ds)) return t->TableName().toUpper().remove(QStringLiteral(".DB"));
  auto* q = qobject_cast<const Consulta*>(&ds);
  if (!q) return {};
  const QString sql = q->SQL.join(QLatin1Char(' '));
  const int de = sql.indexOf(QLatin1String("from"), 0, Qt::CaseInsensitive);
  if (de < 0) return {};
  const QString resto = sql.mid(de + 5, 30);
  const int branco = resto.indexOf(QLatin1Char(' '));
  return branco < 0 ? QString() : resto.left(branco);
}

namespace {
constexpr int kMargemPainelCampos = 8;   // the room left of the first label, kept right and below
}  // namespace

void AplicarObrigatorios(TDataSet& ds, const QStringList& campos) {
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal) return;
  for (const QString& campo : campos)
    if (TField* f = ds.FindField(campo)) f->Required = true;
}

void CriarCamposDinamicos(TForm& form, TDataSource& fonte, QWidget& container, QMenu* popup,
                          const QStringList& camposProprios) {
  TDataSet* ds = fonte.DataSet();
  if (!ds) return;
  const LeituraDicionario dic;
  const QString tabela = TabelaDoDataSet(*ds);
  GradeCampos grade{form, container, LinhaBaseDoContainer(form, container), 0};
  const QStringList campos = tabela.isEmpty() ? QStringList() : dic.Campos(tabela);
  for (int i = 0; i < campos.size(); ++i) {
    const QString& campo = campos[i];
    if (CampoProprio(camposProprios, campo) || FormularioMostra(form, fonte, campo)) continue;
    CriarCampoDinamico(grade, fonte, dic, tabela, campo);
    if (i == 1 && ds->FieldCount() > 1) ds->Fields()[1]->Required = true;
    if (campo.compare(QLatin1String("COD"), Qt::CaseInsensitive) == 0) continue;
    for (const Relacionamento& r : dic.Relacionamentos(tabela))
      if (RelacionaCampo(r, campo)) CriarCamposRelacionados(grade, fonte, dic, r, campo);
  }
  AplicarObrigatoriosEPadroes(*ds, dic, tabela);
  AlargarColunaRotulos(grade);   // before the saved layout, which wins
  AplicarLayoutSalvo(form, popup);
  AplicarPrimeiroCampo(form);
  if (auto* caixa = qobject_cast<QScrollArea*>(&container)) {
    const QList<QWidget*> filhos = FilhosLogicos(caixa);
    if (!filhos.isEmpty()) caixa->ensureWidgetVisible(filhos.first());
  } else {
    // A panel laid out by pixels holds every field placed on it: its layout
    // may not squeeze it below them.
    const QRect campos = container.childrenRect();
    container.setMinimumSize(container.minimumSize().expandedTo(
        QSize(campos.right() + 1 + kMargemPainelCampos, campos.bottom() + 1 + kMargemPainelCampos)));
  }
}
