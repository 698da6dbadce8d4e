object Welcome02: TWelcome02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'I want you to know ...'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 293
  VertScrollBar.Margin = 99
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 341
    Text.Strings = (
      '<S12;T1>Using Morvane''2001 properly<.>'
      ''
      '<X16>- Have your records at hand before you start: payment'
      '<X24>summaries, bank statements, receipts and last year''s notice'
      '<X24>of assessment.'
      '<X16>- Read the introductory screens and the help offered on each'
      '<X24>screen.'
      '<X16>- Answer <T1>No<.> or <T1>Yes<.> to each item as it applies to you, and'
      '<X24>enter the amounts from your records.'
      '<X16>- When you are unsure, look the subject up in the <C12;J97>help index<.>.'
      ''
      '<X180>Commissioner of the Revenue Office'
      '<X180>July 2001')
  end
end
