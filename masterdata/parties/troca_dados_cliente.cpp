#include "masterdata/parties/troca_dados_cliente.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "foundation/ini/cp1252.h"

namespace {
QString TextoDoArquivoCliente(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString texto = utf8.decode(bytes);
  if (utf8.hasError()) texto = Cp1252::Decodificar(bytes);
  if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
  return texto;
}

QString SemPontuacao(QString texto, const QString& sinais) {
  for (const QChar c : sinais) texto.remove(c);
  return texto;
}
}  // namespace

QMap<QString, QString> LerDadosCliente(const QString& arquivo) {
  QMap<QString, QString> valores;
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return valores;
  const QString texto = TextoDoArquivoCliente(f.readAll());
  for (QString linha : texto.split(u'\n')) {
    if (linha.endsWith(u'\r')) linha.chop(1);
    const int igual = linha.indexOf(u'=');
    if (igual <= 0) continue;
    valores.insert(linha.left(igual).trimmed().toLower(), linha.mid(igual + 1));
  }
  return valores;
}

LinhasDadosCliente LinhasDadosClienteNovo(const DadosClienteNovo& d) {
  LinhasDadosCliente l{{"codigo", d.codigo},     {"razao_social", d.razao}, {"nome_fantasia", d.fantasia},
                       {"endereco", d.endereco}, {"cidade", d.cidade},      {"bairro", d.bairro},
                       {"cep", d.cep},           {"estado", d.estado},      {"fone", d.fone},
                       {"fax", d.fax},           {"data_cadastro", d.dataCadastro}};
  if (d.pessoa == 0 || d.pessoa == 1) l.append(qMakePair(QStringLiteral("pessoa"), QString(d.pessoa == 0 ? QStringLiteral("f") : QStringLiteral("j"))));
  l.append(qMakePair(QStringLiteral("cpf_cnpj"), SemPontuacao(d.cpfCnpj, QStringLiteral("-./"))));
  l.append(qMakePair(QStringLiteral("rg"), d.rg));
  l.append(qMakePair(QStringLiteral("guia"), SemPontuacao(d.guia, QStringLiteral("-."))));
  l.append(qMakePair(QStringLiteral("nome"), d.nomeGuia));
  return l;
}

bool GravarDadosClienteNovo(const QString& arquivo, const DadosClienteNovo& d) {
  QString texto;
  for (const auto& [nome, valor] : LinhasDadosClienteNovo(d)) texto += nome + u'=' + valor + QStringLiteral("\r\n");
  QSaveFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  f.write(Cp1252::CodificarSubstituindo(texto));
  return f.commit();
}
