#include "reports/engine/campos.h"

#include <QDate>
#include <cmath>

#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/passos_expressao.h"

namespace {

const QString kDelimitadores = QStringLiteral("&()*+-/");
const QString kOperadores = QStringLiteral("/*+-&");   // also the order of the passes

// The value of a name the report passed; the later of two equal names wins.
bool BuscarNome(const QStringList& quem, const QStringList& valor, const QString& nome, QString& saida) {
  const QString alvo = MaiusculasAscii(nome);
  bool achou = false;
  for (qsizetype i = 0; i < quem.size(); ++i) {
    if (MaiusculasAscii(quem[i]) != alvo) continue;
    saida = i < valor.size() ? valor[i] : QString();
    achou = true;
  }
  return achou;
}

TipoValor TipoDoCampo(TFieldType t) {
  switch (t) {
    case TFieldType::ftString: return TipoValor::Texto;
    case TFieldType::ftMemo: return TipoValor::Memo;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint: return TipoValor::Inteiro;
    case TFieldType::ftAutoInc: return TipoValor::AutoInc;
    case TFieldType::ftNumeric:
    case TFieldType::ftFloat: return TipoValor::Real;
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: return TipoValor::DataHora;
    default: return TipoValor::Outro;
  }
}

QString TextoDoCampo(const TField& f) {
  return f.DataType() == TFieldType::ftMemo ? f.AsString() : f.DisplayText();
}

// A table answers to its name with or without the old ".DB"/".DBF" ending.
bool NomeDaTabela(const Tabela& t, const QString& parte) {
  const QString nome = MaiusculasAscii(t.TableName());
  const QString alvo = MaiusculasAscii(parte);
  return QString(nome).remove(QStringLiteral(".DB")) == alvo || QString(nome).remove(QStringLiteral(".DBF")) == alvo;
}

// Where "tabela.campo" is found: the first table of that name (the search
// stops there, with or without the field), else the first query that has
// the field.
struct Achado {
  TDataSet* ds = nullptr;
  TField* campo = nullptr;
  bool tabela = false;
};

Achado Procurar(const std::vector<TDataSet*>& dataSets, const QString& tabela, const QString& campo) {
  for (TDataSet* ds : dataSets) {
    if (!ds) continue;
    if (ds->TipoDataSet() == TDataSet::Tipo::Tabela) {
      if (NomeDaTabela(*static_cast<Tabela*>(ds), tabela)) return {ds, ds->FindField(campo), true};
      continue;
    }
    if (TField* f = ds->FindField(campo)) return {ds, f, false};
  }
  return {};
}

void Dividir(const QString& nome, QString& tabela, QString& campo) {
  const qsizetype ponto = nome.indexOf(u'.');
  tabela = ponto < 0 ? QString() : nome.left(ponto);
  campo = ponto < 0 ? nome : nome.mid(ponto + 1);
}

// An operand of an expression: a name, a data-set field, or itself.
QString ResolverOperando(const std::vector<TDataSet*>& dataSets, const QString& operando, const QStringList& quem,
                         const QStringList& valor) {
  QString v;
  if (BuscarNome(quem, valor, operando, v)) return v.isEmpty() ? QStringLiteral("0") : v;
  QString tabela, campo;
  Dividir(QString(operando).remove(u'@'), tabela, campo);
  const Achado a = Procurar(dataSets, tabela, campo);
  if (!a.campo) return operando;
  v = TextoDoCampo(*a.campo);
  return v.isEmpty() ? QStringLiteral("0") : v;
}

QString Operar(const QString& esq, QChar op, const QString& dir) {
  if (ValidarData(esq)) {
    QDate d;
    LerData(esq, d);
    const qint64 dias = static_cast<qint64>(std::nearbyint(ConverterMoeda(dir).ParaDouble()));
    if (op == u'-') return d.addDays(-dias).toString(QStringLiteral("dd/MM/yyyy"));
    if (op == u'+') return d.addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
    return {};
  }
  if (op == u'&') return esq + dir;
  const double a = ConverterReal(esq), b = ConverterReal(dir);
  switch (op.unicode()) {
    case '-': return FormatarGeral(a - b);
    case '+': return FormatarGeral(a + b);
    case '*': return FormatarGeral(a * b);
    default: return b == 0 ? QStringLiteral("0") : FormatarGeral(a / b);
  }
}

QString Empresa(const QString& palavra, bool& achou) {
  const tRegCliCad& cad = RegCli.Cadastro[EmpresaAtual];
  const tRegCliDiv& div = RegCli.Diverso;
  achou = true;
  if (palavra == QStringLiteral("RAZãO SOCIAL")) return cad.Razao;
  if (palavra == QStringLiteral("FILIAL")) return NomeFilial;
  if (palavra == QStringLiteral("NOME FANTASIA")) return cad.Fantasia;
  if (palavra == QStringLiteral("EMAIL")) return div.email;
  if (palavra == QStringLiteral("INSCR. EST.")) return cad.ins;
  if (palavra == QStringLiteral("CNPJ")) return cad.cgc;
  if (palavra == QStringLiteral("ENDEREçO")) return div.Endereco + QStringLiteral(", ") + div.NumEndereco + QStringLiteral(" - ") + div.bairro;
  if (palavra == QStringLiteral("CEP")) return div.cep;
  if (palavra == QStringLiteral("UF")) return div.uf;
  if (palavra == QStringLiteral("CIDADE")) return div.cidade;
  if (palavra == QStringLiteral("FONE")) return div.fone;
  achou = false;
  return {};
}

}  // namespace

QString MaiusculasAscii(const QString& texto) {
  QString r = texto;
  for (QChar& c : r)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  return r;
}

QString CalculaExpressao(const std::vector<TDataSet*>& DataSet, const QString& expressao, const QStringList& quem,
                         const QStringList& valor) {
  return CalcularEmPassos(expressao, kOperadores, kDelimitadores, [&](const QString& esq, QChar op, const QString& dir) {
    return Operar(ResolverOperando(DataSet, esq, quem, valor), op, ResolverOperando(DataSet, dir, quem, valor));
  });
}

QString AvaliadorCampos::RetornaValorCampo(const QString& comando, const QStringList& quem, const QStringList& valor) {
  QString c = comando;
  c.remove(QStringLiteral("<<")).remove(QStringLiteral(">>"));
  const QString expressao = MaiusculasAscii(c.section(u'|', 0, 0));
  const QString formato = c.section(u'|', 1, 1);
  const ValorCampo v = Avaliar(expressao, formato, quem, valor);
  return AplicarFormatoCampo(formato, v.texto, v.tipo);
}

ValorCampo AvaliadorCampos::Avaliar(const QString& expressao, const QString& formato, const QStringList& quem,
                                    const QStringList& valor) {
  QString v;
  if (BuscarNome(quem, valor, expressao, v)) return {v, TipoValor::Texto};
  if (expressao == QLatin1String("DATA"))
    return {Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")), TipoValor::DataHora};
  if (expressao == QLatin1String("HORA"))
    return {Relogio::Agora().time().toString(QStringLiteral("HH:mm:ss")), TipoValor::DataHora};
  if (expressao == QLatin1String("PAG")) return {QString::number(Pagina), TipoValor::Inteiro};
  bool empresa = false;
  v = Empresa(expressao, empresa);
  if (empresa) return {v, TipoValor::Texto};
  for (QChar op : kOperadores)
    if (expressao.contains(op)) return {CalculaExpressao(DataSets, expressao, quem, valor), TipoValor::Real};
  if (expressao.startsWith(u'@')) return CampoDataSet(QString(expressao).remove(u'@'), formato);
  return {};
}

ValorCampo AvaliadorCampos::CampoDataSet(const QString& nome, const QString& formato) {
  QString tabela, campo;
  Dividir(nome, tabela, campo);
  const Achado a = Procurar(DataSets, tabela, campo);
  if (a.tabela) {
    if (campo == QLatin1String("NEXT")) {
      a.ds->Next();
      return {};
    }
    if (!a.campo) return {QStringLiteral("campo"), TipoValor::Texto};
    return {TextoDoCampo(*a.campo), TipoDoCampo(a.campo->DataType())};
  }
  if (!a.campo) return {QStringLiteral("campo"), TipoValor::Texto};
  if (formato == QLatin1String("NEXT")) {
    a.ds->Next();
    usouNext = true;
    return {};
  }
  if (usouNext && a.ds->Eof()) return {QString(), TipoDoCampo(a.campo->DataType())};
  return {TextoDoCampo(*a.campo), TipoDoCampo(a.campo->DataType())};
}
