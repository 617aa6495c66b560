#include "foundation/geral/busca_codigo.h"

#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/log_erros.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"

namespace {

constexpr int MaximoRelacionadas = 5;
constexpr int MaximoCamposChave = 4;

bool CampoInteiro(TFieldType t) {
  return t == TFieldType::ftInteger || t == TFieldType::ftSmallint || t == TFieldType::ftAutoInc ||
         t == TFieldType::ftLargeint;
}

// A table linked to the one read, positioned on the row the current row
// points at through its link field.
struct Relacionada {
  std::unique_ptr<Tabela> tabela;
  QString ligacao;   // the field of the row read that holds the related key
};

// Inside the caller's transaction the reading runs under a savepoint, so a
// failed statement is undone alone and the transaction stays usable.
class PontoSalvamentoBusca {
public:
  PontoSalvamentoBusca() {
    if (!Conexao || !Conexao->InTransaction()) return;
    Conexao->ExecSQL(QStringLiteral("savepoint busca_registro_chave"));
    ativo_ = true;
  }
  void Liberar() {
    if (ativo_) Conexao->ExecSQL(QStringLiteral("release savepoint busca_registro_chave"));
    ativo_ = false;
  }
  void Desfazer() noexcept {
    if (!ativo_ || !Conexao) return;
    ativo_ = false;
    try {
      Conexao->ExecSQL(QStringLiteral("rollback to savepoint busca_registro_chave"));
      Conexao->ExecSQL(QStringLiteral("release savepoint busca_registro_chave"));
    } catch (const std::exception&) {
      // The connection is gone: there is no transaction left to keep.
    }
  }

private:
  bool ativo_ = false;
};

// "link" of "cidade.cod=cliente.codcid|cid": the text after the last "."
// and before any "|".
QString CampoLigacao(const QString& valor) {
  return valor.section(u'|', 0, 0).section(u'.', -1).trimmed();
}

std::vector<Relacionada> AbrirRelacionadas(const QString& tabela) {
  std::vector<Relacionada> r;
  const LeituraDicionario dicionario;
  for (const Relacionamento& rel : dicionario.Relacionamentos(tabela)) {
    if (static_cast<int>(r.size()) == MaximoRelacionadas) break;
    Relacionada rt{std::unique_ptr<Tabela>(AbrirTabela(rel.Tabela())), CampoLigacao(rel.valor)};
    const auto indices = rt.tabela->IndexDefs();
    if (!indices.empty()) rt.tabela->SetIndexFieldNames(indices.front().Fields.section(u';', 0, 0));
    r.push_back(std::move(rt));
  }
  return r;
}

void Acrescentar(QStringList& resultado, const QString& campo, const QString& valor) {
  const QString prefixo = campo + u'=';
  for (QString& linha : resultado)
    if (linha.startsWith(prefixo, Qt::CaseInsensitive)) {
      linha += u',' + valor;
      return;
    }
  resultado << prefixo + valor;
}

// The wanted fields of the current row of t (or of the linked rows).
void Colher(Tabela& t, std::vector<Relacionada>& relacionadas, const QStringList& desejados, QStringList& resultado) {
  for (Relacionada& r : relacionadas) {
    const TField* ligacao = t.FindField(r.ligacao);
    if (!ligacao || r.tabela->IndexFieldNames().isEmpty()) continue;
    const QVariantList chave{ligacao->Value()};
    r.tabela->SetRange(chave, chave);
  }
  for (const QString& campo : desejados) {
    if (const TField* f = t.FindField(campo)) {
      Acrescentar(resultado, campo, f->AsString());
      continue;
    }
    for (Relacionada& r : relacionadas)
      if (const TField* f = r.tabela->FindField(campo); f && !r.tabela->IsEmpty()) {
        Acrescentar(resultado, campo, f->AsString());
        break;
      }
  }
}

// A value that an integer key field cannot hold finds nothing.
bool ValoresCabem(const Tabela& t, const QStringList& campos, const QVariantList& valores) {
  for (int i = 0; i < valores.size(); ++i) {
    const TField* f = t.FindField(campos.value(i));
    if (f && CampoInteiro(f->DataType()) && !VerificarInteiro(valores[i].toString().trimmed())) return false;
  }
  return true;
}

int Buscar(const QString& tabela, const QStringList& camposChave, QStringList& resultado,
           const QStringList& desejados, const QStringList& valoresChave) {
  std::unique_ptr<Tabela> t(AbrirTabela(tabela));
  QStringList chaves;
  for (const QString& c : camposChave.mid(0, MaximoCamposChave)) chaves << c.trimmed();
  const bool faltaCampo = std::any_of(desejados.begin(), desejados.end(),
                                      [&](const QString& c) { return !t->FindField(c); });
  std::vector<Relacionada> relacionadas;
  if (faltaCampo) relacionadas = AbrirRelacionadas(tabela);
  const bool umaLinha = tabela.compare(QLatin1String("mercador"), Qt::CaseInsensitive) == 0 &&
                        chaves.join(u';').compare(QLatin1String("codbar"), Qt::CaseInsensitive) == 0;
  t->SetIndexFieldNames(chaves.join(u';'));
  for (const QString& valor : valoresChave.value(0).split(u',')) {
    QVariantList valores{valor};
    for (int i = 1; i < chaves.size() && i < valoresChave.size(); ++i) valores << valoresChave[i];
    if (!ValoresCabem(*t, chaves, valores)) continue;
    t->SetRange(valores, valores);
    for (t->First(); !t->Eof(); t->Next()) {
      Colher(*t, relacionadas, desejados, resultado);
      if (umaLinha) break;
    }
  }
  return resultado.isEmpty() ? 0 : 1;
}

QString ValorDoResultado(const QStringList& resultado, const QString& campo) {
  const QString prefixo = campo + u'=';
  for (const QString& linha : resultado)
    if (linha.startsWith(prefixo, Qt::CaseInsensitive)) return linha.mid(prefixo.size());
  return {};
}

QString ultimoErroBusca;
}  // namespace

QString UltimoErroBusca() { return ultimoErroBusca; }

int BuscarRegistroPorChave(const QString& tabela, const QStringList& camposChave, QStringList& resultado,
                           const QStringList& camposDesejados, const QStringList& valoresChave) {
  resultado.clear();
  ultimoErroBusca.clear();
  std::unique_ptr<PontoSalvamentoBusca> ponto;
  try {
    ponto = std::make_unique<PontoSalvamentoBusca>();
    const int r = Buscar(tabela, camposChave, resultado, camposDesejados, valoresChave);
    ponto->Liberar();
    return r;
  } catch (const std::exception& e) {
    if (ponto) ponto->Desfazer();
    resultado.clear();
    ultimoErroBusca = QString::fromUtf8(e.what());
    RegistrarErroNaoReconhecido(QStringLiteral("BuscarRegistroPorChave ") + tabela + QStringLiteral(": ") +
                                QString::fromUtf8(e.what()));
    return -1;
  }
}

int PreencherPorCodigo(const QString& tabela, const QStringList& camposChave, const QList<QLineEdit*>& edits,
                       const QStringList& camposDesejados, const QStringList& valoresChave) {
  auto escrever = [&](int i, const QString& texto) {
    if (i < edits.size() && edits[i]) edits[i]->setText(texto);
  };
  if (valoresChave.value(0).isEmpty()) {
    for (int i = 0; i < edits.size(); ++i) escrever(i, {});
    return 0;
  }
  QStringList resultado;
  const int r = BuscarRegistroPorChave(tabela, camposChave, resultado, camposDesejados, valoresChave);
  if (r < 0) return r;
  for (int i = 0; i < edits.size(); ++i)
    escrever(i, r == 1 ? ValorDoResultado(resultado, camposDesejados.value(i)) : QString());
  if (r == 0) escrever(0, QStringLiteral("não encontrado"));
  return r;
}

int BuscarDescricaoCodigo(const QString& tabela, const QString& campoChave, QLineEdit* codigo,
                          const QString& campoDesejado) {
  if (!codigo) return 0;
  const QString nome = u'e' + codigo->objectName().mid(4, 20);
  QObject* dono = FormularioDe(codigo);
  auto* descricao = dono ? Componente<QLineEdit>(dono, nome) : nullptr;
  return PreencherPorCodigo(tabela, {campoChave}, {descricao}, {campoDesejado}, {codigo->text()});
}
