#include "platform/tef.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/decimal.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {
QString LinhaTef(const QString& campo, const QString& valor) { return campo + QStringLiteral(" = ") + valor; }
const QString FimRegistroTef = QStringLiteral("999-999 = 0");
}  // namespace

QString CentavosTef(const Decimal& valor) {
  return QString::number((valor * Decimal(100)).Arredondar(0).Bruto() / Decimal::Escala);
}

QStringList RegistroAtvTef() {
  return {LinhaTef(QStringLiteral("000-000"), QStringLiteral("ATV")), LinhaTef(QStringLiteral("001-000"), QStringLiteral("1")),
          FimRegistroTef};
}

QStringList RegistroCrtTef(const QString& numeroCupom, const Decimal& valor) {
  // The identifier of a CRT carries a trailing blank, as the manager has
  // always been sent it.
  return {LinhaTef(QStringLiteral("000-000"), QStringLiteral("CRT")), LinhaTef(QStringLiteral("001-000"), QStringLiteral("1 ")),
          LinhaTef(QStringLiteral("002-000"), numeroCupom), LinhaTef(QStringLiteral("003-000"), CentavosTef(valor)),
          FimRegistroTef};
}

QStringList RegistroConfirmacaoTef(bool confirmar, const QString& numeroCupom, const QString& rede, const QString& nsu,
                                   const QString& finalizacao) {
  return {LinhaTef(QStringLiteral("000-000"), confirmar ? QStringLiteral("CNF") : QStringLiteral("NCN")),
          LinhaTef(QStringLiteral("001-000"), QStringLiteral("1")), LinhaTef(QStringLiteral("002-000"), numeroCupom),
          LinhaTef(QStringLiteral("010-000"), rede), LinhaTef(QStringLiteral("012-000"), nsu),
          LinhaTef(QStringLiteral("027-000"), finalizacao), FimRegistroTef};
}

RespostaTef RespostaTef::Ler(const QString& arquivo) {
  QFile f(ResolverCaminho(arquivo));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList linhas = Cp1252::Decodificar(f.readAll()).split(u'\n');
  for (QString& l : linhas)
    if (l.endsWith(u'\r')) l.chop(1);
  if (!linhas.isEmpty() && linhas.back().isEmpty()) linhas.removeLast();
  return RespostaTef(linhas);
}

int RespostaTef::Linha(const QString& campo) const {
  for (int i = 0; i < linhas_.size(); ++i)
    if (linhas_[i].startsWith(campo)) return i;
  return -1;
}

QString RespostaTef::Valor(const QString& campo) const {
  const int i = Linha(campo);
  return i < 0 ? QString() : linhas_[i].mid(10, 100);
}

int RespostaTef::Contagem(const QString& campo) const {
  bool ok = false;
  const int n = Valor(campo).trimmed().toInt(&ok);
  return ok ? n : 0;
}

bool RespostaTef::Aprovada() const { return Valor(QStringLiteral("009-000")).startsWith(u'0'); }

QString TrocaTef::Pasta() {
  const QString pasta = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Individuais.") + Pg.gNomeComputador,
                                    QStringLiteral("PastaTef"), QString());
  return pasta.trimmed().isEmpty() ? QStringLiteral("\\Tef_Dial") : pasta.trimmed();
}

TrocaTef::TrocaTef(const QString& pasta) : pasta_(pasta) {
  while (pasta_.endsWith(u'\\') || pasta_.endsWith(u'/')) pasta_.chop(1);
}

QString TrocaTef::RequisicaoTemporaria() const { return pasta_ + QStringLiteral("\\Req\\IntPos.tmp"); }
QString TrocaTef::Requisicao() const { return pasta_ + QStringLiteral("\\Req\\IntPos.001"); }
QString TrocaTef::Status() const { return pasta_ + QStringLiteral("\\Resp\\IntPos.sts"); }
QString TrocaTef::Resposta() const { return pasta_ + QStringLiteral("\\Resp\\IntPos.001"); }

void TrocaTef::RemoverArquivoTef(const QString& arquivo) {
  const QString caminho = ResolverCaminho(arquivo);
  if (QFile::exists(caminho)) QFile::remove(caminho);
}

bool TrocaTef::Enviar(const QStringList& registro) {
  const QString temporario = ResolverCaminho(RequisicaoTemporaria());
  QDir().mkpath(QFileInfo(temporario).absolutePath());
  QFile f(temporario);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool escrito = f.write(Cp1252::CodificarSubstituindo(registro.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) >= 0;
  f.close();
  if (!escrito || f.error() != QFileDevice::NoError || !QFile::rename(temporario, ResolverCaminho(Requisicao()))) {
    QFile::remove(temporario);
    return false;
  }
  return true;
}

bool TrocaTef::EsperarArquivoTef(const QString& arquivo, int looks) {
  for (int i = 0; i < looks; ++i) {
    if (i > 0) Relogio::Dormir(IntervaloLook);
    if (QFile::exists(ResolverCaminho(arquivo))) return true;
  }
  return false;
}

bool TrocaTef::GerenciadorAtivo() {
  RemoverArquivoTef(Status());
  if (!Enviar(RegistroAtvTef())) return false;
  if (EsperarArquivoTef(Status(), LooksAtivo)) {
    RemoverArquivoTef(Status());
    return true;
  }
  RemoverArquivoTef(Requisicao());
  return false;
}

bool TrocaTef::AutorizarCartao(const Decimal& valor, const QString& numeroCupom) {
  RemoverArquivoTef(Status());
  RemoverArquivoTef(Resposta());
  if (!Enviar(RegistroCrtTef(numeroCupom, valor))) return false;
  if (!EsperarArquivoTef(Resposta(), LooksCartao)) {
    RemoverArquivoTef(Requisicao());
    return false;
  }
  return LerResposta().Aprovada();
}

RespostaTef TrocaTef::LerResposta() const { return RespostaTef::Ler(Resposta()); }

void TrocaTef::RemoverResposta() { RemoverArquivoTef(Resposta()); }

bool TrocaTef::Confirmar(bool confirmar, const QString& numeroCupom, const RespostaTef& resposta) {
  return Enviar(RegistroConfirmacaoTef(confirmar, numeroCupom, resposta.Valor(QStringLiteral("010-000")),
                                       resposta.Valor(QStringLiteral("012-000")), resposta.Valor(QStringLiteral("027-000"))));
}
