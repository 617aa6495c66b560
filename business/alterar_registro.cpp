#include "business/alterar_registro.h"

#include <QCoreApplication>

#include "business/gbd.h"
#include "business/quadro.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"

namespace {
// Lists inside one request line are joined with the character 14.
const QChar SeparadorLista(0x0E);

void MostrarErro(const QString& texto) { ExibirMensagem(QStringLiteral("Erro"), texto, 1, 1); }

bool AlterarRegistroGBD(const QString& tabela, QString& chave, const QStringList& campos,
                        const QStringList& valores, bool inserir) {
  const RespostaGBD r = ExecutarComandoGBD(
      QStringLiteral("AlterarRegistro"),
      {QStringLiteral("[Parametros]"), LinhaSepMilhar(), LinhaSepDecimal(), QStringLiteral("Tabela=") + tabela,
       QStringLiteral("VlrChavePrimaria=") + chave, QStringLiteral("Campos=") + campos.join(SeparadorLista),
       QStringLiteral("Valores=") + valores.join(SeparadorLista),
       QStringLiteral("Inserir=") + (inserir ? u'1' : u'0')});
  if (!r.ok) {
    UltimaMensagemErro = r.mensagem;
    MostrarErro(r.mensagem);
    return false;
  }
  chave = r.Resultado();
  UltimaMensagemErro.clear();
  return true;
}

// The field of the table's first index (its primary key).
TField* CampoChave(const Tabela& t) {
  const auto indices = t.IndexDefs();
  if (indices.empty()) throw tMeuErroMeu(QStringLiteral("Tabela sem chave primária: ") + t.TableName());
  return t.FieldByName(indices.front().Fields);
}

void Atribuir(TField* campo, QString valor) {
  // An empty date mask is an empty date.
  if (campo->DataType() == TFieldType::ftDate && valor.contains(QLatin1String("  /  /  "))) valor.clear();
  campo->SetAsString(valor);
}

void GravarLocal(Tabela& t, QString& chave, const QStringList& campos, const QStringList& valores, bool inserir,
                 const QStringList& padroes) {
  t.Open();
  TField* campoChave = CampoChave(t);
  if (inserir) {
    t.Append();
  } else {
    if (!t.Locate(campoChave->FieldName(), chave))
      throw tMeuErroMeu(QStringLiteral("Registro não encontrado para chave:") + chave);
    t.Edit();
  }
  if (!chave.isEmpty() && !campoChave->IsAutoInc()) campoChave->SetAsString(chave);
  for (qsizetype i = 0; i < campos.size() && !campos[i].isEmpty(); ++i) {
    TField* campo = t.FindField(campos[i]);
    if (!campo) throw tMeuErroMeu(QStringLiteral("Campo não encontrado:") + campos[i]);
    Atribuir(campo, i < valores.size() ? valores[i] : QString());
  }
  for (const QString& par : padroes) {
    const qsizetype igual = par.indexOf(u'=');
    if (igual < 0) continue;
    t.FieldByName(par.left(igual))->SetAsString(par.mid(igual + 1));
  }
  t.Post();
  chave = campoChave->AsString();
}
}  // namespace

bool AlterarRegistro(const QString& Tabela_, QString& VlrChavePrimaria, const QStringList& Campos,
                     const QStringList& Valores, bool Inserir, const QStringList& ValoresPadrao) {
  if (UsarGBD) return AlterarRegistroGBD(Tabela_, VlrChavePrimaria, Campos, Valores, Inserir);

  Tabela t;
  t.SetConnection(Conexao);
  t.SetTableName(Tabela_);
  try {
    GravarLocal(t, VlrChavePrimaria, Campos, Valores, Inserir, ValoresPadrao);
    return true;
  } catch (const std::exception& e) {
    try {
      if (t.Editando()) t.Cancel();
    } catch (const std::exception&) {
      // The first failure is the one to report.
    }
    UltimaMensagemErro = QStringLiteral("Não foi possível alterar registro|Mensagem:|") + TextoDaFalha(e);
    // The database manager itself runs this code without anyone to read a box.
    if (QCoreApplication::applicationName() != QLatin1String("NORVEL - Gerenciador de Banco de Dados"))
      MostrarErro(UltimaMensagemErro);
    return false;
  }
}
