#include "foundation/geral/objeto_pesquisa.h"

#include <QLineEdit>
#include <QVariant>

#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"

namespace {
TDataSet* DataSetDe(TDataSource* fonte) { return fonte ? fonte->DataSet() : nullptr; }

// "@table.field;" in the hint: the table's own code, or the table a link
// of that table points at for the field.
tObjeto PelaDica(const QLineEdit& e, const LeituraDicionario& d) {
  QString dica = e.toolTip().toUpper().mid(1);
  dica.chop(1);
  const QString tabela = ParteTabela(dica), campo = ParteCampo(dica);
  tObjeto o;
  o.Conteudo = e.text();
  o.NomeCampo = campo;
  if (campo == QLatin1String("COD")) {
    o.Tabela = tabela;
    return o;
  }
  const QString alvo = tabela + u'.' + campo;
  for (const Relacionamento& r : d.Relacionamentos(tabela))
    if (r.valor.toUpper().contains(alvo)) {
      o.Tabela = r.Tabela();
      break;
    }
  return o;
}

tObjeto PeloControle(QWidget* c) {
  tObjeto o;
  if (auto* e = qobject_cast<TDBEdit*>(c)) {
    o.NomeCampo = e->DataField().toUpper();
    o.Conteudo = e->text();
    o.DataSet = DataSetDe(e->DataSource());
  } else if (auto* g = qobject_cast<TDBGrid*>(c)) {
    if (TField* f = g->SelectedField()) {
      o.NomeCampo = f->FieldName().toUpper();
      o.Conteudo = f->AsString();
    }
    o.DataSet = DataSetDe(g->DataSource());
  } else if (auto* ef = qobject_cast<tEditFind*>(c->parentWidget())) {
    o.NomeCampo = ef->CampoChave().toUpper();
    o.Tabela = ef->Tabela();
    o.CampoDaCaixa = ef->CampoChave();
    if (auto* e = qobject_cast<QLineEdit*>(c)) o.Conteudo = e->text();
  } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
    o.NomeCampo = e->objectName().mid(1).toUpper();
    o.Conteudo = e->text();
    if (o.Conteudo.startsWith(u'#')) {
      o.Tabela = o.NomeCampo;
      o.NomeCampo = o.Conteudo.mid(1, 10);
    }
  }
  return o;
}
}  // namespace

tObjeto DescreverControle(QWidget* controle, const LeituraDicionario& dicionario) {
  if (!controle) return {};
  auto* e = qobject_cast<QLineEdit*>(controle);
  tObjeto o;
  if (e && !qobject_cast<TDBEdit*>(controle) && e->toolTip().startsWith(u'@')) {
    o = PelaDica(*e, dicionario);
  } else {
    o = PeloControle(controle);
    const int n = o.NomeCampo.indexOf(QLatin1String("_N"));
    if (n >= 0) o.NomeCampo.truncate(n);
    if (const QString tabela = controle->property(PropriedadeTabelaPesquisa).toString(); !tabela.isEmpty())
      o.Tabela = tabela;
  }
  if (const QVariant campo = controle->property(PropriedadeCampoDaCaixa); campo.isValid()) o.CampoDaCaixa = campo.toString();
  return o;
}

void EncontrarTabela(tObjeto& o, const LeituraDicionario& d) {
  if (!o.Tabela.isEmpty()) return;
  if (o.DataSet) {
    const QString tabela = RetornaNomeTabela(o.DataSet);
    const QString alvo = (tabela + u'.' + o.NomeCampo).toUpper();
    for (const Relacionamento& r : d.Relacionamentos(tabela))
      if (r.valor.toUpper().contains(alvo)) {
        o.Tabela = r.Tabela();
        o.ForestKey = r.ChaveRelacionada();
        return;
      }
    return;
  }
  const QString segundo = o.NomeCampo.mid(3);
  const QStringList tabelas = d.Tabelas();
  for (const QString& t : tabelas) {
    const QStringList campos = d.Campos(t);
    if (campos.isEmpty()) {
      ExibirMensagem(QStringLiteral("Arquivo Tabelas.ini incompleto"),
                     QStringLiteral("Favor atualizar o sistema novamente"), 1, 1);
      continue;
    }
    if (campos.size() > 1 && campos[1].compare(segundo, Qt::CaseInsensitive) == 0) {
      o.Tabela = t;
      return;
    }
  }
  for (const QString& t : tabelas)
    for (const Relacionamento& r : d.Relacionamentos(t))
      if (r.Destino().compare(t + u'.' + o.NomeCampo, Qt::CaseInsensitive) == 0) {
        o.Tabela = r.Tabela();
        return;
      }
}

void MarcarCaixaDeReferencia(QWidget* caixa) {
  if (caixa) caixa->setProperty(PropriedadeCampoDaCaixa, QStringLiteral("codbar"));
}

void MarcarCaixaDeContaDoPlano(QWidget* caixa) {
  if (caixa) caixa->setProperty(PropriedadeCampoDaCaixa, QStringLiteral("codseq"));
}
