object PagegenBare: TPagegenBare
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  Caption = 'A page without a unit of its own'
  object NameEdit: TEdit
    Left = 8
    Top = 8
    Width = 200
    Height = 21
    TabOrder = 0
  end
  object TLabel
    Left = 8
    Top = 40
    Caption = 'Not a member'
  end
  object AgreeCheck: TCheckBox
    Left = 8
    Top = 60
    Width = 200
    Height = 17
    Caption = 'I agree'
    TabOrder = 1
  end
end
