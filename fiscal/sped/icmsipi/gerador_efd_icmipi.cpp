#include "fiscal/sped/icmsipi/gerador_efd_icmipi.h"

#include <QDir>

#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/leiaute_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"
#include "fiscal/sped/icmsipi/selecao_efd_icmipi.h"

namespace {
// The declared data the layout requires and the run was given empty, one
// line of the message per register.
QStringList FaltasParametrosEfd(const ParametrosEfdIcmIpi& p) {
  auto vazios = [](std::initializer_list<std::pair<const QString*, const char*>> campos) {
    QStringList nomes;
    for (const auto& [valor, nome] : campos)
      if (valor->trimmed().isEmpty()) nomes << QString::fromUtf8(nome);
    return nomes.join(QStringLiteral(", "));
  };
  const EmpresaEfdIcmIpi& emp = p.empresa;
  QStringList faltas;
  const QString empresa = vazios({{&emp.razaoSocial, "Razão Social"}, {&emp.cnpj, "CNPJ"}, {&emp.uf, "UF"},
                                  {&emp.codCidade, "Código da Cidade"}, {&emp.fantasia, "Fantasia"},
                                  {&emp.cep, "CEP"}, {&emp.logradouro, "Logradouro"}, {&emp.bairro, "Bairro"}});
  if (!empresa.isEmpty())
    faltas << QStringLiteral("- Dados da empresa em Faturamento › Configuração › Dados NF-e/NFS-e/NFC-e: %1.").arg(empresa);
  const QString contador = vazios({{&p.nomeContador, "Nome"}, {&p.cpfContador, "CPF"}, {&p.crcContador, "CRC"},
                                   {&p.emailContador, "E-mail"}});
  if (!contador.isEmpty()) faltas << QStringLiteral("- Dados do contador: %1.").arg(contador);
  if (p.codReceita.trimmed().isEmpty()) faltas << QStringLiteral("- Cód. Receita não foi informado.");
  // The office's town (0100 COD_MUN) is typed on "Contabilidade".
  if (p.codIbgeCidadeEscritorio.trimmed().isEmpty())
    faltas << QStringLiteral("- Código IBG Cidade não foi informado.");
  return faltas;
}
}  // namespace

bool GerarTextoEfdIcmIpi(const ParametrosEfdIcmIpi& p, EstadoEfdIcmIpi& e, ParadaEfdIcmIpi& parada) {
  e.Reiniciar();
  SelecaoEfdIcmIpi selecao(p.inicio, p.fim);
  // The blocks read only items with an ICMS row: a note whose items lack it
  // would be missing from the file, so the file is not made until it has one.
  if (const QStringList semIcms = selecao.DocumentosSemIcms(); !semIcms.isEmpty()) {
    parada.titulo = QStringLiteral("Não pode gerar!");
    parada.texto = QStringLiteral("Há notas do período com itens sem ICMS, que ficariam fora do arquivo. Lance o ICMS "
                                  "de cada uma pelo caminho indicado e gere de novo:||") +
                   semIcms.join(u'|');
    return false;
  }
  Registro0000IcmIpi(e, p);
  QStringList faltas = FaltasParametrosEfd(p);
  if (!Bloco0IcmIpi(e, p, selecao, faltas)) {
    parada.titulo = QStringLiteral("Não pode gerar!");
    parada.texto = QStringLiteral("Faltam dados que o arquivo exige. Segue abaixo a lista:||") + faltas.join(u'|');
    return false;
  }
  e.Passo(QStringLiteral("Gerando dados de nota"));
  if (!BlocoCIcmIpi(e, selecao, parada)) return false;
  e.Passo(QStringLiteral("Gerando dados de CT-e"));
  BlocoDIcmIpi(e, p, selecao);
  BlocoE(e, p);
  BlocoG(e);
  BlocoH(e);
  BlocoKIcmIpi(e, p, selecao);
  Bloco1IcmIpi(e);
  Bloco9IcmIpi(e, p);
  return true;
}

bool SalvarEfdIcmIpi(const ParametrosEfdIcmIpi& p, const QString& pasta, EstadoEfdIcmIpi& e, QString& erro) {
  e.caminho = QDir(pasta).filePath(NomeArquivoEfdIcmIpi(p.fim));
  return GravarArquivoSped(e.caminho, e.arquivo.Conteudo(), erro);
}
