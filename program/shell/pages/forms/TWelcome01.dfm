object Welcome01: TWelcome01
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
      '<S12;T1>I want you to know ...<.>'
      ''
      'Morvane''2001 has been prepared by the Revenue Office to help you'
      'complete your 2000-01 income tax return correctly and lodge it over'
      'the internet.'
      ''
      'If you use Morvane''2001 properly - you answer every question'
      'honestly, use the information and help it gives you, and keep the'
      'records that support your return - I guarantee that:'
      ''
      '<X16>- you will not have to pay any penalty or interest for a mistake'
      '<X24>that comes from an error in Morvane''2001 itself, and'
      '<X16>- any shortfall that comes from such an error will be worked'
      '<X24>out fairly and without charge to you.'
      ''
      '<X0;C12;J293>What does using it properly mean?<.>')
  end
end
