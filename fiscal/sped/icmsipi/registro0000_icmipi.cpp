#include "fiscal/sped/formato_sped.h"
#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/leiaute_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"

void Registro0000IcmIpi(EstadoEfdIcmIpi& e, const ParametrosEfdIcmIpi& p) {
  const EmpresaEfdIcmIpi& emp = p.empresa;
  e.nomeEmpresa = emp.razaoSocial;
  e.cnpjEmpresa = CodigoSped(emp.cnpj);
  e.ieEmpresa = CodigoSped(emp.ie);
  e.ufEmpresa = emp.uf;
  e.codCidadeEmpresa = emp.codCidade;
  static const char* const perfis[] = {"A", "B", "C"};
  e.arquivo.Linha(QStringLiteral("0000"),
                  {CodigoVersaoEfdIcmIpi(p.fim), p.finalidade == 0 ? QStringLiteral("0") : QStringLiteral("1"),
                   DataSped(p.inicio), DataSped(p.fim), e.nomeEmpresa, e.cnpjEmpresa, QString(), e.ufEmpresa,
                   e.ieEmpresa, e.codCidadeEmpresa, p.inscricaoMunicipal, p.suframa,
                   QString::fromLatin1(perfis[qBound(0, p.perfil, 2)]),
                   p.atividade == 0 ? QStringLiteral("0") : QStringLiteral("1")});
}
