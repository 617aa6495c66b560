#include "testsupport/modulos_teste.h"

#include "foundation/sessao/sessao.h"

struct ModulosTeste::Salvos {
  decltype(RegCli.Cadastro) cadastro = RegCli.Cadastro;
  decltype(EmpresaAtual) empresa = EmpresaAtual;
};

ModulosTeste::ModulosTeste() : salvos_(std::make_unique<Salvos>()) { Atual() = tRegCliCad{}; }

ModulosTeste::~ModulosTeste() {
  RegCli.Cadastro = salvos_->cadastro;
  EmpresaAtual = salvos_->empresa;
}

tRegCliCad& ModulosTeste::Atual() const { return RegCli.Cadastro[EmpresaAtual]; }
