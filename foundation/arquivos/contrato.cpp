#include "foundation/arquivos/contrato.h"

#include <QFile>

#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/texto/substituir.h"

namespace {
constexpr qint64 kBlocoModelo = 250;
constexpr qsizetype kRestoLinhaSeguinte = 6000;
const QString kAbreCampo = QStringLiteral("<<");
const QString kFechaCampo = QStringLiteral(">>");

[[noreturn]] void FalhaModelo(const QFile& f) {
  throw EArquivo(QStringLiteral("Erro de entrada/saída no arquivo ") + f.fileName() + QStringLiteral(": ") +
                     f.errorString(),
                 f.fileName());
}

// The marker-joining copy, block by block: the state (inside a marker, a CR
// waiting for its LF) carries from one block to the next.
class CopiaModelo {
public:
  QByteArray Bloco(const QByteArray& entrada) {
    QByteArray saida;
    for (const char c : entrada) {
      if (crPendente_) {
        crPendente_ = false;
        if (c == '\n') {
          saida += "@@";
          continue;
        }
        saida += '\r';
      }
      if (c == '<') dentro_ = true;
      else if (c == '>') dentro_ = false;
      if (dentro_ && c == '\r') crPendente_ = true;
      else saida += c;
    }
    return saida;
  }
  QByteArray Fim() { return crPendente_ ? QByteArray("\r") : QByteArray(); }

private:
  bool dentro_ = false;
  bool crPendente_ = false;
};

// First pass on one marker (texto from inicio to its ">"): deletes the
// formatting words that begin inside it; true when something was deleted.
bool RemoverFormatacaoMarcador(QString& linha, qsizetype inicio) {
  const qsizetype fim = linha.indexOf(u'>', inicio);
  const QString marcador = fim < 0 ? linha.mid(inicio) : linha.mid(inicio, fim - inicio + 1);
  qsizetype p = marcador.indexOf(u'\\');
  if (p < 0) p = marcador.indexOf(QLatin1String("}{"));
  if (p >= 0) {
    const qsizetype onde = inicio + p;
    linha[onde] = u'@';
    const qsizetype branco = linha.indexOf(u' ', onde);
    linha = SubstituirTodos(linha.mid(onde, branco < 0 ? -1 : branco - onde), QString(), linha);
    return true;
  }
  if (marcador.contains(QLatin1String("@@"))) {
    linha = SubstituirTodos(QStringLiteral("@@"), QString(), linha);
    return true;
  }
  return false;
}

void RemoverFormatacao(QString& linha) {
  qsizetype inicio = linha.indexOf(u'<');
  while (inicio >= 0) {
    while (RemoverFormatacaoMarcador(linha, inicio)) {
    }
    const qsizetype fim = linha.indexOf(u'>', inicio);
    inicio = fim < 0 ? -1 : linha.indexOf(u'<', fim + 1);
  }
}

// Every "<<name>>" with the name trimmed and its blanks as "_".
QString ReconstruirCampos(const QString& linha) {
  QString r;
  qsizetype desde = 0;
  for (;;) {
    const qsizetype abre = linha.indexOf(kAbreCampo, desde);
    const qsizetype fecha = abre < 0 ? -1 : linha.indexOf(kFechaCampo, abre + 2);
    if (fecha < 0) return r + linha.mid(desde);
    const QString nome = linha.mid(abre + 2, fecha - abre - 2).trimmed().replace(u' ', u'_');
    r += linha.mid(desde, abre - desde) + kAbreCampo + nome + kFechaCampo;
    desde = fecha + 2;
  }
}

// A "<<" after the last ">>" of the line: the field goes on in the next line.
bool CampoAberto(const QString& linha) {
  const qsizetype abre = linha.lastIndexOf(kAbreCampo);
  return abre >= 0 && linha.indexOf(kFechaCampo, abre + 2) < 0;
}

void JuntarCampos(QStringList& memo, qsizetype i) {
  for (;;) {
    QString linha = memo[i];
    if (CampoAberto(linha) && i + 1 < memo.size()) {
      const qsizetype fecha = memo[i + 1].indexOf(kFechaCampo);
      if (fecha >= 0) {
        linha += memo[i + 1].left(fecha + 2);
        memo[i + 1] = memo[i + 1].mid(fecha + 2, kRestoLinhaSeguinte);
      }
    }
    linha = ReconstruirCampos(linha);
    if (linha == memo[i]) return;
    memo[i] = linha;
  }
}

void AvisarCampoSemFim(const QString& linha) {
  ExibirMensagem(QStringLiteral("Erro ao gerar contrato"),
                 QStringLiteral(" no final da linha com o texto ") + linha +
                     QStringLiteral(" tem um campo que nao consegue imprimir, por favor deixe alguns espaços entre as "
                                    "palavras ou apague e insira manualmente"),
                 1, 1);
}
}  // namespace

void PrepararModeloTexto(const QString& origem, const QString& destino) {
  QFile entrada(ResolverCaminho(origem));
  if (!entrada.open(QIODevice::ReadOnly)) FalhaModelo(entrada);
  QFile saida(ResolverCaminho(destino));
  if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) FalhaModelo(saida);
  CopiaModelo copia;
  while (!entrada.atEnd()) {
    const QByteArray bloco = entrada.read(kBlocoModelo);
    if (entrada.error() != QFileDevice::NoError) FalhaModelo(entrada);
    const QByteArray escrito = copia.Bloco(bloco);
    if (saida.write(escrito) != escrito.size()) FalhaModelo(saida);
  }
  const QByteArray resto = copia.Fim();
  if (saida.write(resto) != resto.size() || !saida.flush()) FalhaModelo(saida);
}

void LimparFormatacaoCampos(QStringList& memo) {
  for (QString& linha : memo) RemoverFormatacao(linha);
  for (qsizetype i = 0; i < memo.size(); ++i) JuntarCampos(memo, i);
}

void AdicionarCampoContrato(const QString& nome, const QString& valor, QStringList& campos) {
  campos << nome.toUpper() + u'=' + valor;
}

QString ValorCampoContrato(const QString& nome, const QStringList& campos) {
  const QString chave = nome.toUpper() + u'=';
  for (const QString& linha : campos)
    if (linha.startsWith(chave, Qt::CaseInsensitive)) return linha.mid(chave.size());
  return {};
}

QString SubstituirCampoContrato(const QString& nome, const QString& valor, const QString& texto) {
  return SubstituirTodos(kAbreCampo + nome + kFechaCampo, valor, texto);
}

bool MesclarContrato(const QStringList& campos, QStringList& memo) {
  for (QString& linha : memo) {
    qsizetype desde = 0;
    qsizetype abre;
    while ((abre = linha.indexOf(kAbreCampo, desde)) >= 0) {
      const qsizetype fecha = linha.indexOf(kFechaCampo, abre + 2);
      if (fecha < 0) {
        AvisarCampoSemFim(linha);
        return false;
      }
      const QString valor = ValorCampoContrato(linha.mid(abre + 2, fecha - abre - 2), campos);
      linha.replace(abre, fecha + 2 - abre, valor);
      desde = abre + valor.size();
    }
  }
  return true;
}
