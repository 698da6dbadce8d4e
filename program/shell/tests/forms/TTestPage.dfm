object TestPage: TTestPage
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A test page'
  ContextStop = 12
  ShowNextButton = False
  HideNavigator = True
  HelpContext = 321
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    TabOrder = 0
  end
  object Edit2: TEdit
    Left = 8
    Top = 40
    Width = 120
    Height = 21
    TabOrder = 1
  end
end
