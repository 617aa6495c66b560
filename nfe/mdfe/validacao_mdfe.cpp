#include "nfe/mdfe/validacao_mdfe.h"

#include <QDir>
#include <QRegularExpression>

#include "nfe/mdfe/mensagens_mdfe.h"
#include "nfe/model/excecao_dfe.h"
#include "platform/dfe/dfe_ssl.h"

namespace {

// The first element nome whole, as a document of its own in the MDF-e
// namespace (the open groups of the layout carry no namespace declaration of
// their own).  Empty when it is missing.
QString ElementoValidacaoMdfe(const QString& xml, const QString& nome) {
  const QRegularExpression inicio(u'<' + nome + QStringLiteral("([\\s>/])"));
  const QRegularExpressionMatch m = inicio.match(xml);
  if (!m.hasMatch()) return {};
  const QString fim = QStringLiteral("</") + nome + u'>';
  const qsizetype ate = xml.indexOf(fim, m.capturedStart());
  if (ate < 0) return {};
  QString elemento = xml.mid(m.capturedStart(), ate + fim.size() - m.capturedStart());
  const qsizetype fimAbertura = elemento.indexOf(u'>');
  if (!elemento.left(fimAbertura).contains(QStringLiteral("xmlns=")))
    elemento.insert(nome.size() + 1, QStringLiteral(" xmlns=\"") + NamespaceMdfe() + u'"');
  return elemento;
}

void ValidarContraMdfe(TDFeSSL& ssl, const QString& pasta, const QString& xml, const QString& esquema,
                       const QString& oque) {
  QString mensagem;
  if (xml.isEmpty())
    throw EVAZaDFeException(QStringLiteral("Falha na validação ") + oque + QStringLiteral(": grupo ausente"));
  if (!ssl.Validar(xml, QDir(pasta).filePath(esquema), mensagem))
    throw EVAZaDFeException(QStringLiteral("Falha na validação ") + oque + QStringLiteral(":\n") + mensagem);
}

}  // namespace

void ValidarManifestoMdfe(TDFeSSL& ssl, const QString& pastaSchemas, const QString& mdfeAssinado) {
  ValidarContraMdfe(ssl, pastaSchemas, SemDeclaracaoMdfe(mdfeAssinado), QStringLiteral("mdfe_v3.00.xsd"),
                    QStringLiteral("dos dados do MDF-e"));
  ValidarContraMdfe(ssl, pastaSchemas, ElementoValidacaoMdfe(mdfeAssinado, QStringLiteral("rodo")),
                    QStringLiteral("mdfeModalRodoviario_v3.00.xsd"), QStringLiteral("do modal rodoviário do MDF-e"));
}

void ValidarEventoMdfe(TDFeSSL& ssl, const QString& pastaSchemas, const QString& eventoAssinado) {
  ValidarContraMdfe(ssl, pastaSchemas, SemDeclaracaoMdfe(eventoAssinado), QStringLiteral("eventoMDFe_v3.00.xsd"),
                    QStringLiteral("do evento do MDF-e"));
  const bool encerramento = eventoAssinado.contains(QStringLiteral("<evEncMDFe"));
  const QString detalhe = encerramento ? QStringLiteral("evEncMDFe") : QStringLiteral("evCancMDFe");
  ValidarContraMdfe(ssl, pastaSchemas, ElementoValidacaoMdfe(eventoAssinado, detalhe), detalhe + QStringLiteral("_v3.00.xsd"),
                    QStringLiteral("do detalhe do evento do MDF-e"));
}
