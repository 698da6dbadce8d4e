object CheckedPage: TCheckedPage
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Your name'
  OnShow = FormShow
  object NameEdit: TEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    TabOrder = 0
  end
end
