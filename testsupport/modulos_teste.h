#pragma once
// The installation's module switches for one test: every installation record
// and EmpresaAtual are saved, the current record is cleared to every module
// off, and all of it is put back when the helper goes.
//
//   ModulosTeste modulos;
//   modulos->Vendas = true;   // RegCli.Cadastro[EmpresaAtual].Vendas
#include <memory>

struct tRegCliCad;

class ModulosTeste {
public:
  ModulosTeste();
  ~ModulosTeste();  // puts the saved records back

  tRegCliCad& Atual() const;  // RegCli.Cadastro[EmpresaAtual]
  tRegCliCad* operator->() const { return &Atual(); }

private:
  struct Salvos;
  std::unique_ptr<Salvos> salvos_;
};
