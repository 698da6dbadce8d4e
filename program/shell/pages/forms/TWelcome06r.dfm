object Welcome06r: TWelcome06r
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Getting Started'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 848
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 341
    Text.Strings = (
      '<S12;T1>Change of residency<.>'
      ''
      'Did you become an Australian resident, or stop being one, during'
      '2000-2001?')
  end
end
