// The wizard's available fields, the SQL of a report's query and its field
// objects.  Relations of the data dictionary are followed once per table,
// so a dictionary whose tables relate in a circle still ends; a nested
// relation joins on the alias of the join it hangs from.
#include <QListWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "foundation/db/dataset.h"
#include "foundation/db/identificador.h"
#include "foundation/erros.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "reports/engine/arel_condicoes.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/arel_impressao.h"

namespace {

const QString kNumeros = QStringLiteral("=><en");
const QString kTextos = QStringLiteral("cien");

// A relation of the dictionary as the wizard reads it.
struct RelacaoAssistente {
  QString tabela;      // the related table (key up to its first "_")
  QString condicao;    // "TAB.chave=ESTA.campo"
  QString campos;      // the related table's fields to offer, comma-separated
  QString local;       // this table's field
  QString chave;       // the related table's key field
};

std::vector<RelacaoAssistente> RelacoesDe(const LeituraDicionario& dic, const QString& tabela) {
  std::vector<RelacaoAssistente> r;
  for (const auto& [chave, valor] : dic.Secao(tabela + QStringLiteral(".relacionamentos"))) {
    RelacaoAssistente rel;
    rel.tabela = chave.section(u'_', 0, 0);
    rel.condicao = valor.section(u'|', 0, 0);
    rel.campos = valor.section(u'|', 1);
    rel.local = rel.condicao.section(u'.', -1);
    rel.chave = rel.condicao.section(u'=', 0, 0).section(u'.', 1);
    r.push_back(rel);
  }
  return r;
}

// The fields of a related table to offer: the relation's list, or every
// field of the table but COD.
QStringList CamposOferecidos(const LeituraDicionario& dic, const RelacaoAssistente& rel) {
  if (!rel.campos.trimmed().isEmpty()) return rel.campos.split(u',', Qt::SkipEmptyParts);
  QStringList campos;
  QString juntos;
  for (const QString& campo : dic.Campos(rel.tabela)) {
    if (campo.compare(QLatin1String("COD"), Qt::CaseInsensitive) == 0) continue;
    if (juntos.contains(campo)) continue;
    juntos += campo + QLatin1Char(',');
    campos << campo;
  }
  return campos;
}

QString TipoMinusculo(const LeituraDicionario& dic, const QString& tabela, const QString& campo) {
  return dic.Tipo(tabela, campo).toLower();
}

// The size of a text type word: the number in its brackets.
int TamanhoDoTipo(const QString& tipo) {
  static const QRegularExpression numero(QStringLiteral("\\((\\d+)"));
  const auto m = numero.match(tipo);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The field type of a dictionary type word; ftUnknown when none fits.
TFieldType TipoDaPalavra(const QString& tipo) {
  if (tipo.contains(QLatin1String("timestamp")) || tipo.contains(QLatin1String("datetime")))
    return TFieldType::ftDateTime;
  if (tipo.contains(QLatin1String("char"))) return TFieldType::ftString;
  if (tipo.contains(QLatin1String("integer"))) return TFieldType::ftInteger;
  if (tipo.contains(QLatin1String("numeric")) || tipo.contains(QLatin1String("double"))) return TFieldType::ftFloat;
  if (tipo.contains(QLatin1String("date"))) return TFieldType::ftDate;
  if (tipo.contains(QLatin1String("boolean"))) return TFieldType::ftBoolean;
  if (tipo.contains(QLatin1String("autoinc"))) return TFieldType::ftAutoInc;
  if (tipo.contains(QLatin1String("smallint"))) return TFieldType::ftSmallint;
  if (tipo.contains(QLatin1String("text"))) return TFieldType::ftMemo;
  return TFieldType::ftUnknown;
}

// The dictionary table of an id's table part: a join alias names it after
// its second "_", a part with one "_" before it.
QString TabelaDaParte(const QString& parte) {
  const qsizetype sublinhados = parte.count(u'_');
  if (sublinhados >= 2) return parte.section(u'_', 2);
  if (sublinhados == 1) return parte.section(u'_', 0, 0);
  return parte;
}

void GravarTextoConsulta(const QStringList& linhas) {
  const QString caminho = ResolverCaminho(QStringLiteral("\\DB\\aRel.txt"));
  QDir().mkpath(QFileInfo(caminho).path());
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly)) return;   // only for inspection: the print goes on
  arquivo.write(linhas.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
  arquivo.commit();
}

}  // namespace

QString OperadoresPorTipo(const TField& campo) {
  switch (campo.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftAutoInc:
    case TFieldType::ftDate:
    case TFieldType::ftFloat:
    case TFieldType::ftNumeric: return kNumeros;
    case TFieldType::ftString: return kTextos;
    default: return {};
  }
}

QString OperadoresPorPalavra(const QString& tipo) {
  const QString palavra = tipo.section(u'(', 0, 0).trimmed().toLower();
  if (palavra == QLatin1String("integer") || palavra == QLatin1String("autoinc") ||
      palavra == QLatin1String("smallint") || palavra == QLatin1String("numeric"))
    return kNumeros;
  if (palavra == QLatin1String("char")) return kTextos;
  if (palavra == QLatin1String("date")) return QStringLiteral("=><e");
  return {};
}

void TAssRel::InserirCamposOriginais(QStringList& items, int informa) {
  items.clear();
  const bool valores = informa >= 2;
  const int operadores = valores ? informa - 2 : informa;
  for (const auto& f : vTabela->Fields()) {
    QString rotulo = f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel;
    if (rotulo == f->FieldName()) {
      const QString doDicionario = iniTab->Rotulo(vNomTab, f->FieldName());
      if (!doDicionario.isEmpty()) rotulo = doDicionario;
    }
    QString entrada = rotulo + QLatin1Char('|') + vNomTab + QLatin1Char('.') + f->FieldName() + QLatin1Char('|') +
                      TipoMinusculo(*iniTab, vNomTab, f->FieldName()) + QLatin1Char('|');
    if (valores) lbCon->addItem(QStringLiteral("t"));
    if (operadores == 1) entrada += OperadoresPorTipo(*f) + QLatin1Char('|');
    items << entrada;
  }
  if (ini) {
    for (const QString& calculado : ini->ReadSection(vRelAtu + QStringLiteral(".CamposFuncao"))) {
      items << calculado;
      if (valores) lbCon->addItem(QStringLiteral("t"));
    }
  }
  PuxarCamposRelacionados(items, vNomTab, informa);
}

void TAssRel::PuxarCamposRelacionados(QStringList& items, const QString& tabela, int informa) {
  QStringList visitadas{tabela.toUpper()};
  PuxarRelacionados(items, tabela, informa, visitadas);
}

void TAssRel::PuxarRelacionados(QStringList& items, const QString& tabela, int informa, QStringList& visitadas) {
  const bool valores = informa >= 2;
  const int operadores = valores ? informa - 2 : informa;
  const auto relacoes = RelacoesDe(*iniTab, tabela);
  for (const RelacaoAssistente& rel : relacoes) {
    const QString parte = tabela + QLatin1Char('_') + rel.local + QLatin1Char('_') + rel.tabela;
    for (const QString& campo : CamposOferecidos(*iniTab, rel)) {
      const QString tipo = TipoMinusculo(*iniTab, rel.tabela, campo);
      QString rotulo = iniTab->Rotulo(rel.tabela, campo);
      if (rotulo.isEmpty()) rotulo = campo;
      QString entrada = rotulo + QLatin1Char('|') + parte + QLatin1Char('.') + campo + QLatin1Char('|') + tipo +
                        QLatin1Char('|');
      if (valores) lbCon->addItem(QStringLiteral("t"));
      if (operadores == 1) entrada += OperadoresPorPalavra(tipo) + QLatin1Char('|');
      items << entrada;
    }
  }
  for (const RelacaoAssistente& rel : relacoes) {
    if (visitadas.contains(rel.tabela.toUpper())) continue;
    visitadas << rel.tabela.toUpper();
    PuxarRelacionados(items, rel.tabela, informa, visitadas);
  }
}

void TAssRel::CriarClausulaFrom(QString& from, const QString& tabela) {
  QStringList visitadas{tabela.toUpper()};
  JuntarRelacionados(from, tabela, tabela, visitadas);
}

void TAssRel::JuntarRelacionados(QString& from, const QString& tabela, const QString& aliasTabela,
                                 QStringList& visitadas) {
  const auto relacoes = RelacoesDe(*iniTab, tabela);
  for (const RelacaoAssistente& rel : relacoes) {
    const QString alias = tabela + QLatin1Char('_') + rel.local + QLatin1Char('_') + rel.tabela;
    const QString juncao = Identificador(rel.tabela) + QLatin1Char(' ') + Identificador(alias) +
                           QStringLiteral(" on ") + Identificador(alias) + QLatin1Char('.') + Identificador(rel.chave) +
                           QLatin1Char('=') + Identificador(aliasTabela) + QLatin1Char('.') + Identificador(rel.local);
    if (!from.contains(juncao)) from += QStringLiteral(" left join ") + juncao;
  }
  for (const RelacaoAssistente& rel : relacoes) {
    if (visitadas.contains(rel.tabela.toUpper())) continue;
    visitadas << rel.tabela.toUpper();
    JuntarRelacionados(from, rel.tabela, tabela + QLatin1Char('_') + rel.local + QLatin1Char('_') + rel.tabela,
                       visitadas);
  }
}

void TAssRel::CriaOrdem() {
  QString ordem = QStringLiteral("Order by "), onde = QStringLiteral("Where "), select;
  QStringList tamanhos, titulos, formatos;
  for (int i = 0; i < lbClaEsc->count(); ++i) {
    ordem += QLatin1Char(' ') + IdentificadorSql(ParteEntrada(lbClaEsc->item(i)->text(), 1));
    if (i < lbClaEsc->count() - 1) ordem += QStringLiteral(", ");
  }
  for (int i = 0; i < lbCamCon->count() && i < lbCon->count(); ++i) {
    const QString valor = lbCon->item(i)->text();
    if (valor.startsWith(u't') || ParteEntrada(valor, 1).isEmpty()) continue;
    const QString sql = SqlCondicao(lbCamCon->item(i)->text(), valor, *p->Connection());
    if (sql.isEmpty()) continue;
    if (onde.size() > 7) onde += QStringLiteral(" and ");
    onde += sql;
  }
  for (auto& c : campos) c = tCampos{};
  const int impressos = lbImpEsc->count();
  const int total = impressos + lbImpOri->count();
  if (total > static_cast<int>(campos.size()) - 1) throw tMeuErro(QStringLiteral("Existem mais campos que o suportado"));
  for (int k = 0; k < total; ++k) {
    const QString entrada = k < impressos ? lbImpEsc->item(k)->text() : lbImpOri->item(k - impressos)->text();
    const QString id = ParteEntrada(entrada, 1);
    const QString parte = id.section(u'.', 0, 0), nome = id.section(u'.', 1);
    tCampos& c = campos[static_cast<size_t>(k)];
    c.TabelaMaster = parte.section(u'_', 0, 0);
    c.CampoMaster = parte.section(u'_', 1, 1);
    c.TabelaSlave = parte.section(u'_', 2);
    c.CampoSlave = nome;
    c.NomeCampo = QStringLiteral("Campo%1").arg(k);
    if (k < impressos && c.CampoSlave.contains(u'(')) {
      c.Expressao = c.CampoSlave.mid(c.CampoSlave.indexOf(u'(') + 1).chopped(1);
      c.CampoSlave = c.CampoSlave.left(c.CampoSlave.indexOf(u'('));
    }
    if (!ParteEntrada(entrada, 2).isEmpty())
      select += QLatin1Char(',') + IdentificadorSql(id) + QLatin1Char(' ') + c.NomeCampo;
    if (k < impressos) {
      tamanhos << ParteEntrada(entrada, 3);
      titulos << ParteEntrada(entrada, 4);
      formatos << ParteEntrada(entrada, 5);
    }
  }
  QString from = Identificador(vNomTab);
  CriarClausulaFrom(from, vNomTab);
  select = select.isEmpty() ? QString() : QStringLiteral("Select ") + select.mid(1);
  eSelect->setText(select);
  eTabela->setText(QStringLiteral(" from ") + from);
  eCondicao->setText(onde == QLatin1String("Where ") ? QString() : onde);
  eOrdem->setText(ordem == QLatin1String("Order by ") ? QString() : ordem);
  eTamanho->setText(tamanhos.join(u','));
  eDescricao->setText(titulos.join(u','));
  eFormato->setText(formatos.join(u','));
  p->Close();
  CalculosDesligados = false;
  p->SQL = QStringList{eSelect->text(), eTabela->text(), eCondicao->text(), eOrdem->text()};
  GravarTextoConsulta(p->SQL);
  p->RemoverCampos();
  ContCampo = -1;
  QStringList impressas, disponiveis;
  for (int i = 0; i < lbImpEsc->count(); ++i) impressas << lbImpEsc->item(i)->text();
  for (int i = 0; i < lbImpOri->count(); ++i) disponiveis << lbImpOri->item(i)->text();
  CriarCampos(impressas, true);
  CriarCampos(disponiveis, false);
}

void TAssRel::CriarCampos(const QStringList& lbCampo, bool visivel) {
  for (const QString& entrada : lbCampo) {
    ++ContCampo;
    const QString rotulo = ParteEntrada(entrada, 0), id = ParteEntrada(entrada, 1);
    const QString nomeCampo = QStringLiteral("Campo%1").arg(ContCampo);
    TField* f = nullptr;
    if (id.contains(u'(')) {
      const QString antes = id.left(id.indexOf(u'('));
      f = p->AdicionarCampoCalculado(nomeCampo, TFieldType::ftFloat);
      f->Name = antes.section(u'.', 0, 0) + QLatin1Char('_') + antes.section(u'.', 1);
    } else {
      const QString parte = id.section(u'.', 0, 0), nome = id.section(u'.', 1);
      const TField* principal = vTabela->FindField(nome);
      const QString tipo = ParteEntrada(entrada, 2);
      const bool daPrincipal = principal && (principal->Calculated() || parte.toUpper() == vNomTab ||
                                             (parte + QStringLiteral(".DB")).toUpper() == vNomTab);
      if (daPrincipal && principal->Calculated()) {
        f = p->AdicionarCampoCalculado(nomeCampo, principal->DataType(), principal->Size());
      } else if (tipo.isEmpty()) {
        continue;   // no column in the select: nothing to read it from
      } else if (daPrincipal) {
        f = p->AdicionarCampo(nomeCampo, principal->DataType(), principal->Size());
      } else {
        const QString palavra = iniTab->Tipo(TabelaDaParte(parte), nome).toLower();
        const TFieldType t = TipoDaPalavra(palavra);
        f = p->AdicionarCampo(nomeCampo, t == TFieldType::ftUnknown ? TFieldType::ftString : t,
                              t == TFieldType::ftString ? TamanhoDoTipo(palavra) : 0);
      }
      f->Name = parte + QLatin1Char('_') + nome;
    }
    f->DisplayLabel = rotulo;
    f->Visible = visivel;
  }
}

QString RncCampos(const std::array<tCampos, 256>& campos, const QString& Nome) {
  QStringList partes = Nome.toUpper().split(u'_');
  while (partes.size() < 4) partes << QString();
  if (partes[3].isEmpty()) {
    partes[3] = partes[1];
    partes[1].clear();
  }
  for (const tCampos& c : campos)
    if (!c.NomeCampo.isEmpty() && c.TabelaMaster.toUpper() == partes[0] && c.CampoMaster.toUpper() == partes[1] &&
        c.TabelaSlave.toUpper() == partes[2] && c.CampoSlave.toUpper() == partes[3])
      return c.NomeCampo;
  return Nome;
}

QString RncoCampos(const std::array<tCampos, 256>& campos, const QString& Nome) {
  for (const tCampos& c : campos)
    if (!c.NomeCampo.isEmpty() && c.NomeCampo.toUpper() == Nome.toUpper()) return c.CampoSlave;
  return Nome;
}

QString TAssRel::RNC(const QString& Nome) const { return RncCampos(campos, Nome); }

QString TAssRel::RNCO(const QString& Nome) const { return RncoCampos(campos, Nome); }

ChaveTabelaPrincipal ChaveDaTabela(const Tabela& t, const QString& vNomTab) {
  ChaveTabelaPrincipal chave;
  const auto indices = t.IndexDefs();
  if (indices.empty()) return chave;
  chave.IndicePrimario = indices.front().Fields;
  for (const QString& c : chave.IndicePrimario.split(u';', Qt::SkipEmptyParts).mid(0, 3))
    chave.campos << vNomTab + QLatin1Char('_') + c;
  return chave;
}

void CalcularCamposAssistente(TDataSet& DataSet, Tabela& principal, const std::array<tCampos, 256>& campos,
                              const ChaveTabelaPrincipal& chave, bool& desligados) {
  const auto& todos = DataSet.Fields();
  if (std::none_of(todos.begin(), todos.end(), [](const auto& f) { return f->Calculated(); })) return;
  const bool comChave = !chave.campos.isEmpty();
  if (comChave) {
    QVariantList valores;
    for (const QString& c : chave.campos) {
      const TField* f = DataSet.FindField(RncCampos(campos, c));
      if (!f) return;
      valores << f->Value();
    }
    if (!principal.Locate(chave.IndicePrimario, valores)) return;
  }
  auto daConsulta = [&](const TField& f) {
    return std::find_if(campos.begin(), campos.end(), [&](const tCampos& e) {
      return e.NomeCampo.compare(f.FieldName(), Qt::CaseInsensitive) == 0;
    });
  };
  bool algumVisivel = false;
  for (const auto& f : DataSet.Fields()) {
    if (!f->Calculated()) continue;
    algumVisivel = algumVisivel || f->Visible;
    const auto c = daConsulta(*f);
    if ((c == campos.end() || c->Expressao.isEmpty()) && comChave)
      if (const TField* p = principal.FindField(RncoCampos(campos, f->FieldName()))) f->SetAsString(p->AsString());
  }
  for (const auto& f : DataSet.Fields()) {
    if (!f->Calculated()) continue;
    const auto c = daConsulta(*f);
    if (c != campos.end() && !c->Expressao.isEmpty())
      f->SetAsString(CalcularExpressaoAssistente(DataSet, campos, c->Expressao));
  }
  if (!algumVisivel) desligados = true;
}

void TAssRel::pCalcFields(TDataSet& DataSet) {
  ChaveTabelaPrincipal chave;
  chave.IndicePrimario = IndicePrimario;
  for (const QString& c : QStringList{Campo1, Campo2, Campo3}.mid(0, NumCamInd)) chave.campos << c;
  CalcularCamposAssistente(DataSet, *vTabela, campos, chave, CalculosDesligados);
}
