#include "foundation/geral/campos_dinamicos_partes.h"

#include <QFont>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

#include "foundation/db/conexao.h"
#include "foundation/db/identificador.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/telas_partes.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbmemo.h"
#include "foundation/ui/dbradiogroup_new.h"
#include "foundation/ui/form.h"
#include "foundation/ui/novolabe.h"

namespace {
QString ValorSecao(const LeituraDicionario& dic, const QString& secao, const QString& chave) {
  for (const auto& [k, v] : dic.Secao(secao))
    if (k.compare(chave, Qt::CaseInsensitive) == 0) return v;
  return {};
}

QString TipoDeclarado(const LeituraDicionario& dic, const QString& tabela, const QString& campo) {
  return ValorSecao(dic, tabela + QStringLiteral(".campos"), campo).remove(QLatin1Char('*')).trimmed();
}

// A long text takes the width of a memo and scrolls inside it, so that no
// editor runs out of the record panel.
constexpr int LarguraMaximaEditor = 506;

int LarguraEditor(const TiposCampo& t) {
  if (t.palavra == QLatin1String("autoinc")) return 46;
  if (t.palavra == QLatin1String("date") || t.palavra == QLatin1String("numeric")) return 106;
  if (t.palavra == QLatin1String("integer") || t.palavra == QLatin1String("smallint") ||
      t.palavra == QLatin1String("boolean"))
    return 46;
  return std::min(t.size * 10 + 6, LarguraMaximaEditor);
}

template <class T>
T* Ligar(T* editor, TDataSource& fonte, const QString& campo) {
  editor->SetDataSource(&fonte);
  editor->SetDataField(campo);
  return editor;
}

// Looks a related value up for every record: the lookup field shows the
// display field of the related row whose key equals the key field.
void LigarBusca(TDataSet& ds, Consulta& q, const QString& chaveRelacionada, const QString& campoChave,
                const QString& exibido, const QString& nomeBusca) {
  auto anterior = ds.OnCalcFields;
  QPointer<Consulta> consulta(&q);
  ds.OnCalcFields = [anterior, consulta, chaveRelacionada, campoChave, exibido, nomeBusca](TDataSet& d) {
    if (anterior) anterior(d);
    TField* alvo = d.FindField(nomeBusca);
    TField* chave = d.FindField(campoChave);
    if (!alvo || !chave || !consulta || !consulta->Active()) return;
    if (!chave->IsNull() && consulta->Locate(chaveRelacionada, chave->Value()))
      alvo->SetValue(consulta->FieldByName(exibido)->Value());
    else
      alvo->Clear();
  };
}
}  // namespace

int LinhaBase(TForm& form) {
  int base = 8;
  QWidget* sbDad2 = form.findChild<QWidget*>(QStringLiteral("sbDad2"));
  if (form.findChild<QWidget*>(QStringLiteral("sb99")) || !sbDad2) return base;
  for (QWidget* w : FilhosLogicos(sbDad2))
    if (ClasseEntre(w, {"tNovoLabel"}) && w->y() > base) base = w->y() - 2;
  return base;
}

namespace {
constexpr int kFimRotulos = 131;      // where the captions end
constexpr int kMargemRotulos = 4;     // the least room left of the widest caption
constexpr int kLarguraMinimaEditor = 106;   // a date's or a value's box
}  // namespace

void AlargarColunaRotulos(GradeCampos& g) {
  int largura = 0;
  for (const auto& [rotulo, editor] : g.feitos) largura = std::max(largura, rotulo->width());
  const int desvio = largura + kMargemRotulos - kFimRotulos;
  if (desvio <= 0) return;
  // A long text's editor pushed right keeps inside the scroll box's width,
  // beside the bar of a list that scrolls: a box cut at the panel's right
  // edge reads as a shorter field than it is.  Its text scrolls inside it.
  int direita = 0;
  if (auto* caixa = qobject_cast<QScrollArea*>(&g.container))
    direita = caixa->width() - 2 * caixa->frameWidth() - caixa->verticalScrollBar()->sizeHint().width() - kMargemRotulos;
  for (const auto& [rotulo, editor] : g.feitos) {
    rotulo->move(rotulo->x() + desvio, rotulo->y());
    editor->move(editor->x() + desvio, editor->y());
    if (direita > 0 && editor->geometry().right() >= direita)
      editor->resize(std::max(kLarguraMinimaEditor, direita - editor->x()), editor->height());
  }
}

void CriarRotulo(GradeCampos& g, const QString& nome, const QString& legenda, QWidget* editor, int top) {
  auto* r = new tNovoLabel(AreaFilhos(&g.container));
  r->setObjectName(QStringLiteral("l") + nome);
  r->setFont(QFont(QStringLiteral("arial"), 12, QFont::Bold));
  r->SetCaption(legenda + QLatin1Char(':'));
  r->SetTransparent(true);
  r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  r->adjustSize();
  r->move(kFimRotulos - r->width(), top);
  r->SetFocusControl(editor);
  r->show();
  g.feitos.emplace_back(r, editor);
}

QWidget* CriarEditor(GradeCampos& g, const QString& nome, const TiposCampo& t, const QString& displayText) {
  QWidget* area = AreaFilhos(&g.container);
  const int top = 32 * g.linhas + g.base;
  const QFont courier(QStringLiteral("courier"), 12, QFont::Bold);
  QWidget* editor;
  if (t.palavra == QLatin1String("boolean")) {
    auto* c = new TDBCheckBox(area);
    c->setText(QStringLiteral(" "));
    c->setGeometry(134, top, c->sizeHint().width(), c->sizeHint().height());
    editor = c;
  } else if (displayText.contains(QLatin1Char('|'))) {
    // 8 pixels above its row, unless that covers the editor of the row above.
    const int livre = g.feitos.empty() ? 0 : g.feitos.back().second->geometry().bottom() + 1;
    auto* rg = new tDbRadioGroupNew(area);
    rg->setGeometry(134, std::max(top - 8, livre), 0, 32);
    rg->DefinirPorTexto(displayText);
    editor = rg;
  } else if (t.tipo == TFieldType::ftMemo) {
    auto* m = new TDBMemo(area);
    m->setFont(courier);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setGeometry(134, top, LarguraMaximaEditor, 89);
    editor = m;
  } else {
    auto* e = new TDBEdit(area);
    e->setFont(courier);
    e->setGeometry(134, top, LarguraEditor(t), e->sizeHint().height());
    if (t.palavra == QLatin1String("autoinc")) {
      e->SetReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    editor = e;
  }
  editor->setObjectName(nome);
  editor->show();
  return editor;
}

void CriarCampoDinamico(GradeCampos& g, TDataSource& fonte, const LeituraDicionario& dic, const QString& tabela,
                        const QString& campo) {
  TDataSet& ds = *fonte.DataSet();
  const QString legenda = ValorSecao(dic, tabela + QStringLiteral(".DisplayLabel"), campo);
  const QString tipo = TipoDeclarado(dic, tabela, campo);
  const TiposCampo t = TipoPorTexto(tipo);
  if (t.palavra.isEmpty()) return;
  ++g.linhas;
  if (TField* f = CriarCampoPorTipo(ds, campo, tipo)) {
    f->DisplayLabel = legenda.isEmpty() ? campo : legenda;
    const QString mascara = ValorSecao(dic, tabela + QStringLiteral(".EditMask"), campo);
    if (!mascara.isEmpty()) f->EditMask = mascara;
    if (t.palavra == QLatin1String("numeric"))
      f->DisplayFormat = ValorSecao(dic, tabela + QStringLiteral(".DisplayFormat"), campo);
  }
  if (campo.compare(QLatin1String("ativo"), Qt::CaseInsensitive) == 0) return;
  const QString texto = ValorSecao(dic, tabela + QStringLiteral(".DisplayText"), campo);
  QWidget* editor = CriarEditor(g, campo, t, texto);
  if (auto* c = dynamic_cast<TControleDeCampo*>(editor)) Ligar(c, fonte, campo);
  CriarRotulo(g, campo, legenda.isEmpty() ? campo : legenda, editor, 32 * g.linhas + g.base + 2);
  // An editor reaching past its row (a radio group's title and buttons as
  // drawn, a memo's lines) moves the rows after it down, so it covers none
  // of them.
  g.base += std::max(0, editor->y() + editor->height() - (32 * (g.linhas + 1) + g.base));
}

bool RelacionaCampo(const Relacionamento& r, const QString& campo) {
  return r.valor.mid(r.valor.indexOf(QLatin1Char('='))).toUpper().contains(QLatin1Char('.') + campo.toUpper());
}

std::vector<BuscaRelacionada> CriarBuscasRelacionadas(TForm& form, TDataSet& ds, const LeituraDicionario& dic,
                                                      const Relacionamento& r, const QString& campo) {
  const QString relacionada = r.valor.section(QLatin1Char('='), 0, 0).section(QLatin1Char('.'), 0, 0).trimmed();
  const QString chave = r.ChaveRelacionada();
  auto* q = new Consulta(&form);
  q->SetConnection(Conexao);
  q->SQL << QStringLiteral("select * from ") + Identificador(relacionada);
  q->Open();
  QStringList exibidos = r.valor.section(QLatin1Char('|'), 1, 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (exibidos.isEmpty())
    for (const QString& c : dic.Campos(relacionada))
      if (c.compare(QLatin1String("COD"), Qt::CaseInsensitive) && c.compare(QLatin1String("ATIVO"), Qt::CaseInsensitive))
        exibidos << c;
  std::vector<BuscaRelacionada> feitas;
  for (QString d : exibidos) {
    d = d.trimmed();
    const TiposCampo t = TipoPorTexto(TipoDeclarado(dic, relacionada, d));
    if (t.palavra != QLatin1String("char") && t.palavra != QLatin1String("integer")) continue;
    const QString nome = campo + QLatin1Char('_') + d;
    const QString nomeBusca = QStringLiteral("FieldLookup_") + nome;
    if (ds.FindField(nomeBusca)) continue;
    // the look-up is hung first, so the field is filled as soon as it exists
    LigarBusca(ds, *q, chave, campo, d, nomeBusca);
    TField* f = CriarCampoPorTipo(ds, nomeBusca, TipoDeclarado(dic, relacionada, d), TFieldKind::fkLookup);
    const QString legenda = ValorSecao(dic, relacionada + QStringLiteral(".DisplayLabel"), d);
    f->DisplayLabel = legenda.isEmpty() ? d : legenda;
    feitas.push_back({f, t, nome});
  }
  return feitas;
}

void CriarCamposRelacionados(GradeCampos& g, TDataSource& fonte, const LeituraDicionario& dic,
                             const Relacionamento& r, const QString& campo) {
  for (const BuscaRelacionada& b : CriarBuscasRelacionadas(g.form, *fonte.DataSet(), dic, r, campo)) {
    ++g.linhas;
    auto* editor = static_cast<TDBEdit*>(CriarEditor(g, b.nome, b.tipo, {}));
    Ligar(editor, fonte, b.campo->FieldName());
    editor->SetReadOnly(true);
    editor->setFocusPolicy(Qt::NoFocus);
    CriarRotulo(g, b.nome, b.campo->DisplayLabel, editor, 32 * g.linhas + g.base + 2);
  }
}
