object Q11_01: TQ11_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 697
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 300
    Text.Strings = (
      '<S12;T1>Item 14 - Net income or loss from business<.>'
      ''
      '<T1>Did you derive income from any business - other than personal<.>'
      '<T1>services income included at item 13 - including:<.>'
      ''
      '<X10>- a primary production business;'
      '<X10>- income under a PAYG voluntary agreement;'
      '<X10>- income from which an amount was withheld because you did'
      '<X20>not quote your ABN;'
      '<X10>- income as an independent contractor under a labour hire'
      '<X20>arrangement;'
      '<X10>- income from specified payments for tutorial services provided'
      '<X20>for the Aboriginal Tutorial Assistance Scheme or translation and'
      '<X20>interpretation services for the Translating and Interpreting'
      '<X20>Service?'
      ''
      '<X10>If you are self-employed, or a taxi driver working under a standard'
      'bailment agreement, you must answer this question.')
  end
end
