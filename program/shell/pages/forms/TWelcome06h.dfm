object Welcome06h: TWelcome06h
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Getting Started'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 80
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
      '<S12;T1>Residency<.>'
      ''
      'Were you an Australian resident for tax purposes during 2000-01?'
      ''
      'You are generally a resident if you live in Australia permanently,'
      'or have been in Australia for more than half the year and live here.'
      'See <C12;J80>who is a resident<.> if you are unsure.')
  end
end
